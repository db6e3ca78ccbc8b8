/*
 * Converts generated clips with the library and judges the resulting files by decoding them again.
 * Some tests call the exports directly; others start a small C client, which gives the exit code
 * and the printed progress of a separate process. The clips carry numbered frames and clicks at
 * known times, so lost, repeated or shifted material shows up. Most tests write to the same
 * temporary name, and the ones about refusals first put something there, to see that it survives.
 */
#include "encoder_lib/encodra.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "platform/os/module.h"
#include "tests/support/bus/inhibit_services.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace encodra {
namespace {

using test::ClipKind;
using test::Counting;
using test::NumberedClip;
using test::Quoted;
using test::TempPath;

// The output goes to out.mpg in the temporary folder, where the callers look for it. The extra
// arguments are appended unquoted and need a space in front. Their number matters: one more word
// makes the client cancel at its first report, and four numbers select the custom values.
test::CommandResult RunClient(const std::string& name, const std::string& source,
                              const std::string& more = "") {
  return test::RunCommand(Quoted(os::ShippedFilePath("encodra_client")) + " " + name + " " +
                          Quoted(source) + " " + Quoted(TempPath("out.mpg")) + more);
}

// The two strings hold what is expected of the streams, in the order in which the test asks for
// the entries: codec, width and height, then codec, sample rate and bit rate.
struct Export {
  const char* name;
  ClipKind source;
  const char* video;
  const char* audio;
};

// GoogleTest finds this by its name and uses it for the suffix of each test, so the names may hold
// only letters, digits and underscores.
void PrintTo(const Export& entry, std::ostream* out) { *out << entry.name; }

class EachExport : public testing::TestWithParam<Export> {};
// Each export gets a different kind of source, so the six runs also cover six readers. The sizes
// of the custom exports are those that the client passes when it is given none, and its audio
// indexes 3 and 9 have to come out as 128000 and 384000.
INSTANTIATE_TEST_SUITE_P(
    Encodra, EachExport,
    testing::Values(Export{"Mpeg", ClipKind::DvAvi, "mpeg1video,320,240", "mp2,44100,64000"},
                    Export{"Mpeg2", ClipKind::VideoCd, "mpeg2video,720,480", "mp2,48000,64000"},
                    Export{"VideoCD", ClipKind::Dvd, "mpeg1video,352,240", "mp2,44100,224000"},
                    Export{"MailMpeg", ClipKind::Asf, "mpeg1video,160,120", "mp2,44100,64000"},
                    Export{"MpegCustom", ClipKind::Mp4, "mpeg1video,175,131", "mp2,44100,128000"},
                    Export{"Mpeg2Custom", ClipKind::LongGopAvi, "mpeg2video,352,480",
                           "mp2,48000,384000"}),
    testing::PrintToStringParamName());

TEST_P(EachExport, ConvertsEveryFrameWithItsSound) {
  const test::CommandResult result = RunClient(GetParam().name, NumberedClip({GetParam().source}));
  ASSERT_EQ(result.exit_code, ENCODRA_CONVERTED) << result.err;
  // The expression must match the whole output, so any other line or another total fails.
  EXPECT_THAT(result.out, testing::MatchesRegex("([012]/2\n)+"));
  EXPECT_EQ(result.err, "");
  const std::string out = TempPath("out.mpg");
  EXPECT_EQ(test::JudgeStream(out, "v", "codec_name,width,height"), GetParam().video);
  EXPECT_EQ(test::JudgeStream(out, "a", "codec_name,sample_rate,bit_rate"), GetParam().audio);
  EXPECT_EQ(test::JudgeFrameNumbers(out), Counting(60));
  const std::vector<double> clicks = test::JudgeClickTimes(out);
  // There is a click in every tenth frame, starting with frame 5: the first at 5 / 29.97 = 0.167
  // s, the last at 55 / 29.97 = 1.835 s. The tolerance of 5 ms is far less than a frame, so sound
  // that slips by one frame is noticed.
  ASSERT_EQ(clicks.size(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(clicks[i], (10 * i + 5) / 29.97, 0.005);
}

TEST(Encodra, ACancelLeavesAPlayableFile) {
  const test::CommandResult result =
      RunClient("Mpeg", NumberedClip({.frames = 20, .sound = false}), " cancel");
  EXPECT_EQ(result.exit_code, ENCODRA_ABORTED);
  // Exactly one report: the client answers it with 0, and no other may follow.
  EXPECT_THAT(result.out, testing::MatchesRegex("0/1\n"));
  const std::vector<int> numbers = test::JudgeFrameNumbers(TempPath("out.mpg"));
  EXPECT_FALSE(numbers.empty());
  // How many frames were written before the stop is left open, but they must be the first ones, in
  // order and without gaps.
  EXPECT_EQ(numbers, Counting(std::ssize(numbers)));
}

TEST(Encodra, RepeatsFramesOfASlowerSource) {
  const std::string out = TempPath("out.mpg");
  ASSERT_EQ(DirectShowToMailMpeg(NumberedClip({.frames = 4, .sound = false, .rate = "15"}).c_str(),
                                 out.c_str(), nullptr),
            0);
  // At 15 frames a second each source frame has to fill two of the output.
  EXPECT_THAT(test::JudgeFrameNumbers(out), testing::ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));
}

TEST(Encodra, WhatCannotStartLeavesTheDestinationAlone) {
  const std::string good = NumberedClip({});
  const test::Bytes before = test::ReadBytes(good);
  // The destination is itself a valid movie. When it is also given as the source, directly or
  // through the link, it can be refused only because both are one file, not because it cannot be
  // read.
  const std::string out = test::WriteBytes(TempPath("out.avi"), before);
  std::filesystem::create_symlink(out, TempPath("link.avi"));
  // In turn: no file, a folder, the destination itself, a link to it, a file with sound alone, and
  // a file that is no movie.
  for (const std::string& source :
       {TempPath("missing.avi"), TempPath(), out, TempPath("link.avi"),
        NumberedClip({ClipKind::Wav}), test::WriteText(TempPath("text.avi"), "no movie")}) {
    EXPECT_EQ(DirectShowToMpeg(source.c_str(), out.c_str(), nullptr), ENCODRA_CANNOT_START)
        << source;
  }
  EXPECT_EQ(DirectShowToMpeg2(nullptr, out.c_str(), nullptr), ENCODRA_CANNOT_START);
  EXPECT_EQ(DirectShowToMpeg2(good.c_str(), nullptr, nullptr), ENCODRA_CANNOT_START);
  EXPECT_EQ(DirectShowToMpeg2(good.c_str(), TempPath("no/folder.mpg").c_str(), nullptr),
            ENCODRA_CANNOT_START);
  // Each row breaks one rule and keeps the other values good. 4096 is one more than the largest
  // size converted below, and -1 and 10 lie just outside the audio indexes 0 to 9. The row with
  // two huge sizes would overflow an int if they were multiplied before being checked.
  constexpr int kBadValues[][4] = {
      {0, 240, 1000000, 0},    {320, -240, 1000000, 0}, {INT32_MAX, INT32_MAX, 1000000, 0},
      {4096, 240, 1000000, 0}, {320, 240, 0, 0},        {320, 240, INT32_MAX, 0},
      {320, 240, 1000000, -1}, {320, 240, 1000000, 10}};
  for (const auto& [width, height, rate, index] : kBadValues) {
    for (const auto convert : {DirectShowToMpegCustom, DirectShowToMpeg2Custom}) {
      EXPECT_EQ(convert(good.c_str(), out.c_str(), nullptr, width, height, rate, index),
                ENCODRA_CANNOT_START);
    }
  }
  // One comparison at the end covers all the calls above, since any of them that touched the file
  // would leave a trace.
  EXPECT_EQ(test::ReadBytes(out), before);
}

// ffprobe's values of the entries for the video, one a line.
std::vector<std::string> ProbeVideo(const std::string& path, const std::string& options,
                                    const std::string& entries) {
  // The output format drops the section wrappers and the keys, which leaves bare values. The
  // options stand before the entries, so a caller can ask for a count of the frames, which makes
  // ffprobe decode the whole stream.
  std::istringstream found(test::OutputOf("ffprobe -v error -select_streams v " + options +
                                          " -show_entries " + entries + " -of default=nw=1:nk=1 " +
                                          Quoted(path)));
  std::vector<std::string> values;
  for (std::string line; std::getline(found, line);) values.push_back(line);
  return values;
}

// The last field is the expected outcome: false means that the export must refuse the values
// before it touches the destination.
struct CustomValues {
  int width, height, rate;
  bool converts;
};

// Converts with the values into a destination that holds an earlier movie. Either every frame
// comes out at the asked size with the asked rate as the most, or the earlier movie stays.
void ExpectConvertedOrLeftAlone(const char* name, const std::string& source, int frames,
                                const CustomValues& values) {
  // The destination is written anew for each call, so the result of an earlier pair cannot pass
  // for that of this one. The audio index is always 3, which leaves size and rate as the only
  // things that vary.
  const auto& [width, height, rate, converts] = values;
  const std::string out = TempPath("out.mpg");
  const test::Bytes before = test::ReadBytes(test::WriteText(out, "earlier movie"));
  const test::CommandResult result =
      RunClient(name, source,
                " " + std::to_string(width) + " " + std::to_string(height) + " " +
                    std::to_string(rate) + " 3");
  // Names the pair in each failure, since the callers run many of them in a loop.
  const std::string pair = std::string(name) + " " + std::to_string(width) + "x" +
                           std::to_string(height) + " at " + std::to_string(rate);
  if (!converts) {
    EXPECT_EQ(result.exit_code, ENCODRA_CANNOT_START) << pair;
    EXPECT_EQ(test::ReadBytes(out), before) << pair;
    return;
  }
  // A failed assertion leaves only this function, so the caller's loop still tries the remaining
  // pairs.
  ASSERT_EQ(result.exit_code, ENCODRA_CONVERTED) << pair << result.err;
  const auto w = std::to_string(width), h = std::to_string(height);
  EXPECT_THAT(ProbeVideo(out, "-count_frames", "stream=width,height,nb_read_frames"),
              testing::ElementsAre(w, h, std::to_string(frames)))
      << pair;
  // MPEG-1 tells its rate in the stream, MPEG-2 in the properties of the decoder's buffer; both
  // count it in units of 400 bit/s.
  constexpr int kRateUnit = 400;
  // Rounds up to a whole unit: 3'535'408 becomes 8839 units, or 3'535'600, while 700'000 is a
  // multiple already and stays.
  const std::string told = std::to_string((rate + kRateUnit - 1) / kRateUnit * kRateUnit);
  const std::vector<std::string> rates =
      ProbeVideo(out, "", "stream=bit_rate:stream_side_data=max_bitrate");
  // Both checks are needed. The first demands that at least one place tells the rate, the second
  // that no other place contradicts it.
  EXPECT_THAT(rates, testing::Contains(told)) << pair;
  EXPECT_THAT(rates, testing::Each(testing::AnyOf("N/A", told))) << pair;
}

// Every value that the header allows either converts at the rate asked or leaves the destination
// as it was; none ends the calling process.
TEST(Encodra, EachCustomSizeAndRateConvertsOrLeavesTheDestinationAlone) {
  // What is refused depends on size and rate together: 150'000 is too little for 720x480, while
  // 10'000 is enough for 16x16. The pairs stand on both sides of that limit, and 4095 is the
  // largest side used.
  constexpr CustomValues kPairs[] = {
      {16, 16, 10'000, true},          {16, 16, 100'000'000, true},
      {175, 131, 700'000, true},       {720, 480, 400'000, true},
      {720, 480, 150'000, false},      {4095, 16, 10'000, false},
      {4095, 16, 300'000, true},       {2048, 2048, 500'000, false},
      {2048, 2048, 800'000, false},    {2048, 2048, 2'000'000, true},
      {3840, 2160, 1'000'000, false},  {3840, 2160, 4'000'000, true},
      {4095, 4095, 3'000'000, false},  {4095, 4095, 10'000'000, true},
      {4095, 4095, 100'000'000, true},
  };
  constexpr int kFrames = 15;
  const std::string source = NumberedClip({.frames = kFrames});
  for (const char* name : {"MpegCustom", "Mpeg2Custom"}) {
    for (const CustomValues& values : kPairs)
      ExpectConvertedOrLeftAlone(name, source, kFrames, values);
  }
}

// The plainest pictures leave the most room to fill up to a constant rate, and small ones have
// the least room to fill it in.
TEST(Encodra, SmallPlainPicturesConvertAtHighRates) {
  // At 90'000'000 bit/s and 29.97 frames a second a frame has about 3'000'000 bits to fill,
  // although an even grey needs next to none of them. The narrow shapes, 16 dots wide or high, are
  // tried both ways.
  constexpr CustomValues kPairs[] = {
      {64, 64, 3'535'408, true},    {48, 48, 3'200'000, true},     {256, 16, 3'500'000, true},
      {320, 16, 7'100'000, true},   {4095, 16, 9'400'000, true},   {4095, 16, 91'000'000, true},
      {16, 4095, 90'000'000, true}, {64, 4095, 100'000'000, true},
  };
  constexpr int kFrames = 8;
  // The clip already has the frame rate of the output, so 8 frames in must give 8 frames out.
  const std::string source =
      test::MadeByFfmpeg("grey.avi", "-f lavfi -i color=c=gray:s=64x48:r=30000/1001 -frames:v " +
                                         std::to_string(kFrames) + " -c:v mpeg4 -q:v 2");
  for (const char* name : {"MpegCustom", "Mpeg2Custom"}) {
    for (const CustomValues& values : kPairs)
      ExpectConvertedOrLeftAlone(name, source, kFrames, values);
  }
}

TEST(Encodra, OfTwoProgramsThatConvertIntoOneFileOneIsRefused) {
  // Ten seconds of video keep the first program busy long enough for the second to meet it.
  const std::string source = NumberedClip({.frames = 300});
  const std::string out = TempPath("out.mpg");
  // The reports are thrown away and the exit code is echoed, so the shared output holds just two
  // numbers.
  const std::string convert = "(" + Quoted(os::ShippedFilePath("encodra_client")) + " Mpeg2 " +
                              Quoted(source) + " " + Quoted(out) + " >/dev/null; echo $?)";
  const std::string results = test::OutputOf(convert + " & " + convert + " & wait");
  // Which program wins is a matter of timing, so both orders are right. The frame numbers then
  // show that the refused one did not disturb the winner's file.
  EXPECT_THAT(results, testing::AnyOf("0\n2\n", "2\n0\n"));
  EXPECT_EQ(test::JudgeFrameNumbers(out), Counting(300));
}

TEST(Encodra, ConvertsAPhoneVideoUpright) {
  // Copying the streams leaves the pictures as they were and only adds the rotation as metadata,
  // so the converter has to read it and turn the frames itself.
  const std::string phone = test::MadeByFfmpeg(
      "phone.mp4", "-i " + Quoted(NumberedClip({.kind = ClipKind::Mp4, .frames = 10})) +
                       " -c copy -metadata:s:v:0 rotate=-90");
  // As ffmpeg shows it, stretched to the size of the movie.
  const std::string upright = test::MadeByFfmpeg(
      "upright.avi", "-i " + Quoted(phone) + " -vf scale=720:480 -c:v rawvideo -an");
  const std::string out = TempPath("out.mpg");
  ASSERT_EQ(DirectShowToMpeg2(phone.c_str(), out.c_str(), nullptr), ENCODRA_CONVERTED);
  EXPECT_EQ(test::JudgeStream(out, "v", "width,height"), "720,480");
  // The first and the last of the ten frames. A small mean difference is allowed because the movie
  // is compressed and the reference is not.
  for (const int frame : {0, 9})
    EXPECT_LT(test::MeanDifference(test::JudgeFrame(out, frame), test::JudgeFrame(upright, frame)),
              2)
        << frame;
}

TEST(Encodra, KeepsTheDisplayOnWhileItConverts) {
  test::InhibitServices desktop({"org.freedesktop.ScreenSaver"});
  ASSERT_EQ(DirectShowToMailMpeg(NumberedClip({.frames = 10}).c_str(), TempPath("out.mpg").c_str(),
                                 nullptr),
            0);
  // The process running the test lives on, so the final hang-up can only come from the library
  // closing its connection when the conversion ends.
  const std::vector<std::string> events = desktop.Events(2);
  ASSERT_FALSE(events.empty());
  EXPECT_THAT(events.front(), testing::StartsWith("org.freedesktop.ScreenSaver.Inhibit Encodra"));
  EXPECT_EQ(events.back(), "hung up");
}

TEST(Encodra, ReportsAFullDisk) {
  const std::string source = NumberedClip({.frames = 10});
  const std::string out = TempPath("out.mpg");
  // A first run on a disk with room learns the size that this conversion needs.
  ASSERT_EQ(DirectShowToMailMpeg(source.c_str(), out.c_str(), nullptr), ENCODRA_CONVERTED);
  // On Linux this device refuses every write for lack of space, so the error comes at the very
  // start.
  EXPECT_EQ(DirectShowToMailMpeg(source.c_str(), "/dev/full", nullptr), ENCODRA_DISK_FULL);
  // One byte less than the movie needs lets nearly everything through, so the error comes only at
  // the end of the file and must still be reported. The limit holds until this object goes out of
  // scope.
  const test::FullDisk full(std::filesystem::file_size(out) - 1);
  EXPECT_EQ(DirectShowToMailMpeg(source.c_str(), out.c_str(), nullptr), ENCODRA_DISK_FULL);
}

TEST(Encodra, ASourceThatFailsOnTheWayAborts) {
  // Ten minutes of the smallest frames, so that the first report comes long before the end.
  const std::string source = test::WriteBytes(
      TempPath("in.avi"), test::ReadBytes(test::MadeByFfmpeg(
                              "long.avi", "-f lavfi -i color=s=16x16:r=30:d=600 -c:v rawvideo")));
  // Returns 1 to go on, so the abort comes from the shortened source and not from a cancel. It
  // captures nothing, because the export takes a plain function pointer; that is why it works out
  // the path again. Cutting the file again at a later report does no harm.
  const auto cut_source = [](int, int) {
    std::filesystem::resize_file(TempPath("in.avi"), 1000);
    return 1;
  };
  EXPECT_EQ(DirectShowToMpeg2(source.c_str(), TempPath("out.mpg").c_str(), cut_source),
            ENCODRA_ABORTED);
}

// A host that uses the codec libraries itself keeps its own log level through every way a
// conversion ends, overlapping ones too, and hears nothing of a damaged source. A level that it
// sets while a conversion runs is its own too.
TEST(Encodra, LeavesItsHostTheLogLevelItHadAndPrintsNothing) {
  const std::string clean = NumberedClip({.sound = false});
  // The damage covers the bytes between two and three fifths of the file, one in seven. An
  // exclusive or with a value other than 0 changes each byte it meets.
  test::Bytes damaged = test::ReadBytes(clean);
  // As a bad sector would: the middle of the pictures, with the file's headers and index whole.
  for (size_t at = damaged.size() * 2 / 5; at < damaged.size() * 3 / 5; at += 7)
    damaged[at] ^= 0x5A;
  const std::string source = test::WriteBytes(TempPath("damaged.avi"), damaged);
  // Runs as a program of its own because the log level belongs to the whole process, and because
  // anything printed to its error output can then be captured.
  const test::CommandResult result =
      test::RunCommand(Quoted(os::ShippedFilePath("encodra_log_host")) + " " + Quoted(source) +
                       " " + Quoted(TempPath()) + " " + Quoted(clean));
  ASSERT_EQ(result.exit_code, 0);
  // 16 is the libraries' error level, 32 their information level.
  EXPECT_EQ(result.out,
            "0 kept\n0 kept\n5 kept\n2 kept\n5 5 kept\n0 reported level 16\n0 level 32\n");
  // The host prints its own warning five times. Comparing the whole error output shows both that
  // these got through and that nothing else was added.
  std::string own;
  for (int call = 0; call < 5; ++call) own += "the host's own warning\n";
  EXPECT_EQ(result.err, own);
}

TEST(Encodra, ExportsSixFunctionsAndNeedsNoWindowLibrary) {
  const std::string library = Quoted(os::ShippedFilePath("libEncodra.so"));
  // Lists the names alone, sorted by byte value so that the order does not depend on the locale:
  // "Mpeg2Custom" comes before "MpegCustom" because '2' sorts before 'C'. The comparison is exact,
  // so an extra symbol that leaks out fails as well as a missing one.
  EXPECT_EQ(test::OutputOf("nm -D --defined-only -j " + library + " | LC_ALL=C sort"),
            "DirectShowToMailMpeg\nDirectShowToMpeg\nDirectShowToMpeg2\nDirectShowToMpeg2Custom\n"
            "DirectShowToMpegCustom\nDirectShowToVideoCD\n");
  // ldd follows the dependencies of dependencies, so Qt is also noticed when another library
  // brings it in.
  EXPECT_THAT(test::OutputOf("ldd " + library), testing::Not(testing::HasSubstr("Qt")));
}

}  // namespace
}  // namespace encodra
