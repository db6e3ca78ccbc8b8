/*
 * Clicks and types at the real Muxora window as a user would, and runs the bench drivers as child
 * processes where no window is needed. The fixture starts the program while it is constructed, so
 * a window test begins with the main window already active. Jobs run beside the test, which
 * therefore waits for a finished file, a dialog or a radio button that answers before it goes on.
 * Results are judged by exit codes and by files under the temp folder, and the window tests end in
 * Quit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/command.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/program_streams/program_streams.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr char kCaption[] = "Video用素材出力ユーティリティ";
// Positions within the main window, used both for clicks and for reading a colour from its
// captured picture.
constexpr Desktop::Point kChooseInput = {38, 48}, kChooseOutput = {38, 118}, kStart = {52, 204};
constexpr Desktop::Point kType1Dot = {362, 177}, kType2Dot = {362, 202}, kBackground = {200, 5};

class MuxoraJourney : public testing::Test {
 protected:
  MuxoraJourney() : MuxoraJourney(std::nullopt) {}

  // Muxora runs with this limit on the size of the files it writes, as `ulimit -f` sets.
  explicit MuxoraJourney(std::optional<rlim_t> file_size_limit)
      : program_(StartMuxora(file_size_limit)), window_(desktop_.WaitForActiveWindow(kCaption)) {}

  void Choose(Desktop::Point button, const std::string& caption, const std::string& path) {
    desktop_.Click(window_, button);
    desktop_.ChooseFile(caption, path);
  }

  void ChooseInput(const std::string& path) { Choose(kChooseInput, "開く", path); }

  // Works on a copy under the given name. That name reappears in the job's output, and a test may
  // delete the copy without touching the shared recording.
  void ChooseRecording(Recording recording, const std::string& name) {
    ChooseInput(WriteBytes(TempPath(name), ReadBytes(ProgramStream(recording))));
  }

  void Answer(const std::string& caption, const std::string& keys, const std::string& picture) {
    // Press names no window, so the dialog must be active before the keys are sent. The picture is
    // taken first because the keys close the dialog.
    desktop_.WaitForActiveWindow(caption);
    desktop_.Screenshot("muxora-" + picture);
    desktop_.Press(keys);
    desktop_.WaitUntilClosed(caption);
  }

  // The size of a file once it has the end code or the header that a job writes last.
  uint64_t FinishedSize(const std::string& name) {
    // Keeps the text of the latest poll, so the size returned belongs to the very read that met
    // the condition.
    std::string file;
    EXPECT_TRUE(WaitUntil([&] {
      file = ReadText(TempPath(name));
      return file.ends_with("\x01\xB9") || file.starts_with("RIFF");
    })) << name;
    return file.size();
  }

  // The radio buttons only answer when no job runs.
  void SelectOnceIdle(Desktop::Point dot) {
    // Clicks again at each poll, since a click during a job has no effect. A selected dot is dark:
    // black reads 0x000000, an empty white one 0xFFFFFF.
    EXPECT_TRUE(WaitUntil([&] {
      desktop_.Click(window_, dot);
      return desktop_.Capture(window_).ColorAt(dot) < 0x808080;
    }));
  }

  void Quit() {
    // Escape has to reach the main window, not a dialog that is still closing.
    desktop_.WaitForActiveWindow(kCaption);
    desktop_.Press("Escape");
    EXPECT_TRUE(WaitUntil([&] { return program_.ExitCode().has_value(); }));
    EXPECT_EQ(program_.ExitCode(), 0);
  }

  // The order of these three matters: desktop_ must exist before StartMuxora uses it, and the
  // window can be awaited once the program runs.
  Desktop desktop_;
  ChildProcess& program_;
  Desktop::Window window_;

 private:
  // The program inherits the limit, and what a signal does to it.
  ChildProcess& StartMuxora(std::optional<rlim_t> file_size_limit) {
    // Lowers the soft limit of the test process just long enough for the child to inherit it, then
    // restores it so the test's own files are not limited. The hard limit stays as it was, or the
    // soft one could not be raised again. Without a given limit the values do not change.
    rlimit own{};
    getrlimit(RLIMIT_FSIZE, &own);
    const rlimit lowered{file_size_limit.value_or(own.rlim_cur), own.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    ChildProcess& program = desktop_.Start("Muxora");
    setrlimit(RLIMIT_FSIZE, &own);
    return program;
  }
};

class MuxoraWithAFileSizeLimit : public MuxoraJourney {
 protected:
  // In bytes, the unit of RLIMIT_FSIZE.
  MuxoraWithAFileSizeLimit() : MuxoraJourney(200000) {}
};

TEST_F(MuxoraJourney, MakesNumberedMaterialFolders) {
  std::filesystem::create_directory(TempPath("out"));
  ChooseRecording(Recording::MplexVcd, "tape.mpg");
  Choose(kChooseOutput, "フォルダを選んでください", TempPath("out"));
  desktop_.Click(window_, kStart);
  const uint64_t type1 = FinishedSize("out/VideoCD素材1/tape.mpg");

  SelectOnceIdle(kType2Dot);
  desktop_.Click(window_, kStart);
  const uint64_t type2 = FinishedSize("out/VideoCD素材2/tape.mpg");
  // The remainder tells the two variants apart: the second file is a whole number of 2324-byte
  // units and the first is not, so a radio button without effect would show here.
  EXPECT_NE(type1 % 2324, 0);
  EXPECT_EQ(type2 % 2324, 0);

  // Returns once the dot has taken a click, which also means that the previous job is over and a
  // new input can be chosen.
  SelectOnceIdle(kType1Dot);
  ChooseRecording(Recording::FfmpegDvd, "disc.mpg");
  desktop_.Click(window_, kStart);
  // At least 768000 bytes, so that a header with hardly any sound behind it does not pass.
  EXPECT_GT(FinishedSize("out/DVD素材1/disc.wav"), 4 * 192000);
  desktop_.Screenshot("muxora-done");
  Quit();
}

TEST_F(MuxoraJourney, TellsOfSoundThatItCannotConvert) {
  std::filesystem::create_directory(TempPath("out"));
  Choose(kChooseOutput, "フォルダを選んでください", TempPath("out"));
  for (const auto& [sound, picture] : {std::pair{Sound::Layer3, "layer-3"},
                                       {Sound::Ac3, "ac-3"},
                                       {Sound::DamagedCrc, "damaged-crc"}}) {
    ChooseInput(
        WriteBytes(TempPath(std::string(picture) + ".mpg"), ReadBytes(ProgramStream(sound))));
    desktop_.Click(window_, kStart);
    Answer("Error", "Return", std::string("sound-") + picture);
  }
  // The third job has the third folder, so the two failed jobs before it each used up a number.
  // The sound file stays although its job ended in an error.
  EXPECT_TRUE(std::filesystem::exists(TempPath("out/DVD素材3/damaged-crc.wav")));
  Quit();
}

TEST_F(MuxoraJourney, RefusesAsksAndTellsItsVersion) {
  desktop_.Click(window_, kStart);
  Answer("エラー", "Return", "no-input");
  // This refusal comes on choosing the file, without a click on the start button.
  ChooseInput(WriteText(TempPath("text.mpg"), "no stream"));
  Answer("エラー", "Return", "no-stream");

  ChooseRecording(Recording::FfmpegVcd, "tape.mpg");
  desktop_.Click(window_, kStart);
  Answer("警告", "alt+n", "no-output");
  // The output folder is still unset, yet the next start brings an error and not the warning
  // again: a missing input is told first.
  std::filesystem::remove(TempPath("tape.mpg"));
  desktop_.Click(window_, kStart);
  Answer("エラー", "Return", "input-gone");
  EXPECT_FALSE(std::filesystem::exists(TempPath("VideoCD素材1")));

  desktop_.RightClick(window_, kBackground);
  desktop_.WaitForWindow("Muxora");
  desktop_.Press("a");
  Answer("Muxoraのﾊﾞｰｼﾞｮﾝ情報", "Return", "about");
  Quit();
}

// Going past the limit raises SIGXFSZ, which ends a process by default. The dialog, and the exit
// code 0 that Quit expects, show that the program outlives it.
TEST_F(MuxoraWithAFileSizeLimit, ReportsTheWriteThatMeetsIt) {
  ChooseRecording(Recording::FfmpegVcd, "tape.mpg");
  Choose(kChooseOutput, "フォルダを選んでください", TempPath());
  desktop_.Click(window_, kStart);
  Answer("Error", "Return", "file-size-limit");
  Quit();
}

// The bench drivers, which run the same code without a window.
std::string Driver(const std::string& name) { return std::string(BENCH_FOLDER) + "/" + name; }

TEST(MuxoraDrivers, AFileSizeLimitFailsTheWriteThatMeetsIt) {
  const auto run = [](const std::string& limit, const std::string& driver,
                      const std::string& arguments) {
    return RunCommand(limit + Quoted(Driver(driver)) + " " + arguments).exit_code;
  };
  const std::string job = Quoted(ProgramStream(Recording::FfmpegVcd)) + " " + TempPath("out");
  ASSERT_EQ(run("", "make_material", job), 0);
  const auto largest = std::filesystem::file_size(TempPath("out/title.mpg"));
  // With 0 no byte can be written; with largest - 1 just the last byte of title.mpg is too many,
  // so a failure at the very end must be reported too. The decltype gives both values one type, as
  // the braced list needs.
  for (const auto limit : {decltype(largest){0}, largest - 1}) {
    EXPECT_EQ(run("prlimit --fsize=" + std::to_string(limit) + " ", "make_material", job), 30)
        << limit;
  }

  // The codec's own number for a write that came short.
  for (const char* kind : {" 0", " 2"}) {
    EXPECT_EQ(run("prlimit --fsize=0 ", "convert_audio",
                  TempPath("out/title.mpa") + " " + TempPath("sound") + kind + " 44100 224"),
              7)
        << kind;
  }
}

TEST(MuxoraDrivers, RefusesOtherMoviesAndMakesNothing) {
  std::vector<std::string> movies;
  for (const OtherMovie movie : {OtherMovie::DvAvi, OtherMovie::H264Avi, OtherMovie::Mp4,
                                 OtherMovie::TransportStream, OtherMovie::Ogg}) {
    movies.push_back(MovieFile(movie));
  }
  // Wraps a disc stream in a transport stream, so here the refusal has to come from the container.
  movies.push_back(CarriedInTransportStream(DiscStream("ntsc-vcd", 20)));
  for (const std::string& movie : movies) {
    const std::string out = TempPath("out");
    EXPECT_EQ(RunCommand(Quoted(Driver("make_material")) + " " + Quoted(movie) + " " + Quoted(out))
                  .exit_code,
              105)
        << movie;
    EXPECT_FALSE(std::filesystem::exists(out)) << movie;
  }
}

// One packet of video in a pack of its own, as MPEG-2 has them.
Bytes VideoPack(const Bytes& payload, std::optional<int64_t> pts = std::nullopt) {
  // The packet's length field is at bytes 18 and 19 and is filled in below, once the size is
  // known.
  Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xC3, 0xF8, 0, 0, 1, 0xE0, 0, 0, 0x80};
  // The 33 bits of the time stamp are split into 3, 15 and 15, each group followed by a marker bit
  // of 1. A stamp of 12012 gives 21 00 01 5D D9.
  const Bytes stamp = pts ? Bytes{0x80,
                                  5,
                                  static_cast<uint8_t>(0x21 | (*pts >> 29 & 0x0E)),
                                  static_cast<uint8_t>(*pts >> 22),
                                  static_cast<uint8_t>(*pts >> 14 | 1),
                                  static_cast<uint8_t>(*pts >> 7),
                                  static_cast<uint8_t>(*pts << 1 | 1)}
                          : Bytes{0, 0};
  // Counts what follows the length field: the last byte of the array above, the stamp part and the
  // payload. An unstamped payload of 2000 bytes gives 1 + 2 + 2000 = 2003. The field has 16 bits,
  // so the sum must stay below 65536.
  const size_t length = 1 + stamp.size() + payload.size();
  pack[18] = static_cast<uint8_t>(length >> 8), pack[19] = static_cast<uint8_t>(length);
  for (const Bytes& part : {stamp, payload}) pack.insert(pack.end(), part.begin(), part.end());
  return pack;
}

Bytes Joined(std::initializer_list<Bytes> pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

// A picture's header up to its type, and some data without a start code.
Bytes Picture(int temporal_reference, int type) {
  // Ten bits of temporal reference, then three of type: reference 2 with type 1 ends in 00 88.
  const Bytes header = {0,
                        0,
                        1,
                        0,
                        static_cast<uint8_t>(temporal_reference >> 2),
                        static_cast<uint8_t>(temporal_reference << 6 | type << 3)};
  return Joined({header, Bytes(94, 0x77)});
}

// An open GOP of MPEG-2 waits for its measure until the pictures shown before its first have
// come, and here its data runs on without a start code.
TEST(MuxoraDrivers, HoldsBackLittleOfALongGop) {
  constexpr size_t kGopBytes = 100 << 20, kPayloadBytes = 2000;
  constexpr int kIntra = 1, kPredicted = 2;
  const Bytes sequence = {0, 0, 1, 0xB3, 0x16, 0x00, 0xF0, 0x14, 0xFF, 0xFF, 0xE0, 0xA0};
  const Bytes gop = {0, 0, 1, 0xB8, 0x80, 0x08, 0x00, 0x40};
  const std::string path = TempPath("long gop.mpg");
  {
    // The enclosing block closes the file, and so flushes it, before the driver reads it.
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](const Bytes& bytes) {
      file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    };
    // The second stamp, 4 * 3003, counts the two pictures of this first GOP and then the temporal
    // reference 2.
    write(VideoPack(Joined({sequence, gop, Picture(0, kIntra), Picture(1, kPredicted)}), 0));
    // The stamped picture is shown after two that come behind it.
    write(VideoPack(Joined({gop, Picture(2, kIntra)}), 4 * 3003));
    const Bytes data = VideoPack(Bytes(kPayloadBytes, 0x77));
    for (size_t written = 0; written < kGopBytes; written += kPayloadBytes) write(data);
  }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer reserves far more address space than the limit that shows the hold, so there the
  // job is only run.
  const std::string limit;
#else
  // 64 MiB of address space cannot hold the 100 MiB of the GOP, so the job succeeds only if it
  // writes data out as it goes.
  const std::string limit = "prlimit --as=" + std::to_string(64 << 20) + " ";
#endif
  EXPECT_EQ(RunCommand(limit + Quoted(Driver("make_material")) + " " + Quoted(path) + " " +
                       TempPath("out"))
                .exit_code,
            0);
  // Shows that the data was passed on and not dropped to save memory.
  EXPECT_GT(std::filesystem::file_size(TempPath("out/title.mpv")), kGopBytes);
}

}  // namespace
}  // namespace test
