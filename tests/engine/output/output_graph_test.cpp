/*
 * Runs COutputGraphBuilder from made-up pictures and silence to files on disk, then reads the
 * files back to check codec, rate, length and colours. Typically a PatternSource is handed to a
 * Build method, Run starts the graph, and either the watch in RunToEnd or a call of Stop ends it.
 * The source is taken by reference, so it is declared before its builder and outlives it. Failures
 * are provoked too, by a full disk, a busy file, refused threads or unfit settings. The last tests
 * drive the source callbacks without a graph.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/output/output_watch.h"
#include "platform/media/graph/compressors.h"
#include "platform/media/thread_start.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kFramePeriod;
using media::kSecond;
using media::Time;
using test::JudgeStream;
using test::TempPath;

constexpr uint8_t kTopColor[] = {40, 90, 200};

enum class Noise { None, Grey, Busiest };

// Frames with a coloured top half over grey noise or black, and silence. The busiest noise is of
// black and white dots all over.
class PatternSource : public SampleSource {
 public:
  PatternSource(int frames, int audio_rate, bool noisy = false, Time period = kFramePeriod)
      : PatternSource(frames, audio_rate, noisy ? Noise::Grey : Noise::None, period) {}
  PatternSource(int frames, int audio_rate, Noise noise, Time period = kFramePeriod)
      : frames_(frames), audio_rate_(audio_rate), noise_(noise), period_(period) {}

  FillResult FillVideoSample(std::span<uint8_t> buffer, int width, int height, int row_size,
                             Time& start, Time& stop) override {
    if (frame_ == frames_) return FillResult::End;
    // Rows run bottom-up, so those from height / 2 on are the top half of the picture. Without
    // noise the lower rows are not written and stay as the buffer came.
    for (int y = noise_ != Noise::None ? 0 : height / 2; y < height; ++y) {
      uint8_t* const row = buffer.data() + y * row_size;
      for (int x = 0; x < 3 * width; ++x) {
        if (noise_ == Noise::Busiest)
          row[x] = x % 3 == 0 && random_() % 2 ? 255 : row[x - x % 3];
        else
          row[x] = y >= height / 2 ? kTopColor[x % 3] : 100 + random_() % 64;
      }
    }
    start = frame_ * period_;
    stop = ++frame_ * period_;
    return FillResult::Filled;
  }

  FillResult FillAudioSample(std::span<uint8_t>, size_t& filled, Time& start, Time& stop) override {
    start = position_;
    stop = position_ = std::min(start + kSecond, frames_ * period_);
    // The division comes before the factor of 4, so that only whole stereo frames of 16-bit
    // samples count: five pictures of 833,333 at 8000 Hz last 4,166,665 units and give 3333 sample
    // frames or 13,332 bytes. At the end start equals stop, and nothing is filled.
    filled = (stop - start) * audio_rate_ / kSecond * 4;
    return stop > start ? FillResult::Filled : FillResult::End;
  }

 private:
  const int frames_, audio_rate_;
  const Noise noise_;
  const Time period_;
  int frame_ = 0;
  Time position_ = 0;
  std::minstd_rand random_;
};

// A graph that does not start counts as Aborted, so tests compare just one state.
GraphState RunToEnd(COutputGraphBuilder& builder) {
  return builder.Run() ? *WatchOutput(builder, [] { return true; }) : GraphState::Aborted;
}

void ExpectTopColor(const os::PackedDib& picture, int tolerance) {
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(picture.Row(8)[3 * (picture.width() - 1) + i], kTopColor[i], tolerance);
}

// An empty or unknown compressor name falls back to uncompressed video, as the first two cases
// expect. The width of 162 makes rows of 486 bytes, which a DIB pads to 488, so ignoring the
// padding would spoil the colours.
TEST(OutputGraph, EveryCompressorKeepsColoursAtAnyRate) {
  const struct {
    std::string_view compressor;
    Time period;
    int audio_rate, tolerance;
    const char* video;
  } cases[] = {
      {"", 833'333, 8000, 0, "rawvideo,12/1,5"},
      {"no such name", 666'666, 11025, 0, "rawvideo,15/1,5"},
      {media::VideoCompressors()[0].display_name, 166'667, 22050, 2, "mjpeg,60/1,5"},
      {media::VideoCompressors()[1].display_name, 333'556, 44100, 2, "mpeg4,22455/749,5"},
      {media::VideoCompressors()[2].display_name, kFramePeriod, 48000, 0, "huffyuv,30000/1001,5"}};
  const std::string path = TempPath("out.avi");
  for (const auto& [compressor, period, audio_rate, tolerance, video] : cases) {
    SCOPED_TRACE(video);
    EXPECT_EQ(media::TestVideoCompressor(compressor), !std::string_view(video).starts_with("raw"));
    PatternSource source(5, audio_rate, false, period);
    COutputGraphBuilder builder;
    ASSERT_TRUE(builder.BuildAviGraph(path, *OutputFormat::Of({162, 120}, audio_rate), source,
                                      compressor, period));
    ASSERT_EQ(RunToEnd(builder), GraphState::Complete);
    EXPECT_EQ(JudgeStream(path, "v", "codec_name,avg_frame_rate,nb_frames"), video);
    // For the first case this is 5 * 833,333 * 8000 / 10,000,000 = 3333. The judge counts both
    // channels, hence the doubling and the leeway of one sample frame.
    const int64_t sample_frames = 5 * period * audio_rate / kSecond;
    EXPECT_NEAR(test::JudgeSound(path, audio_rate).size(), 2 * sample_frames, 2);
    ExpectTopColor(test::JudgeFrame(path, 4), tolerance);
  }
}

TEST(OutputGraph, MpegTakesTheExtremesOfSizeAndRate) {
  const std::string path = TempPath("out.mpg");
  // Twelve graphs are built in all, so the index passes through 0 to 9 and each value is tried at
  // least once.
  int audio_index = 0;
  for (const auto build :
       {&COutputGraphBuilder::BuildMpegGraph, &COutputGraphBuilder::BuildMpeg2Graph}) {
    for (const os::Size size : {os::Size{16, 16}, {160, 120}, {720, 480}}) {
      for (const int rate : {400'000, 15'000'000}) {
        SCOPED_TRACE(testing::Message() << size.width << " " << rate);
        // Noise goes with the low rate, where it is hardest to fit; the high rate gets the plain
        // picture, which fills it least.
        PatternSource source(8, 44100, rate < 1'000'000);
        COutputGraphBuilder builder;
        ASSERT_TRUE((builder.*build)(path, *OutputFormat::Of(size, 44100), source,
                                     {rate, 4, audio_index++ % 10}));
        ASSERT_EQ(RunToEnd(builder), GraphState::Complete);
        EXPECT_EQ(test::JudgeFrameNumbers(path).size(), 8);
      }
    }
  }
}

// The encoder cannot give such pictures at such a rate the delay that a constant rate writes in
// each, and must not be asked to.
TEST(OutputGraph, MpegTakesTheBusiestPicturesAtTheLowestRate) {
  const std::string path = TempPath("out.mpg");
  for (const auto build :
       {&COutputGraphBuilder::BuildMpegGraph, &COutputGraphBuilder::BuildMpeg2Graph}) {
    for (const int rate : {500'000, 1'000'000}) {
      PatternSource source(8, 44100, Noise::Busiest);
      COutputGraphBuilder builder;
      ASSERT_TRUE(
          (builder.*build)(path, *OutputFormat::Of({720, 480}, 44100), source, {rate, 4, 0}));
      ASSERT_EQ(RunToEnd(builder), GraphState::Complete);
      EXPECT_EQ(JudgeStream(path, "v", "width,height"), "720,480");
    }
  }
}

TEST(OutputGraph, MpegKeepsTheAskedRateAndGroupsWhateverThePicture) {
  const std::string path = TempPath("out.mpg");
  for (const bool noisy : {false, true}) {
    PatternSource source(150, 48000, noisy);
    COutputGraphBuilder builder;
    ASSERT_TRUE(builder.BuildMpeg2Graph(path, *OutputFormat::Of({176, 120}, 48000), source,
                                        {1'000'000, 4, 0}));
    ASSERT_EQ(RunToEnd(builder), GraphState::Complete);
    // 150 pictures at 30000/1001 a second last 5.005 seconds, so the wanted rate means about
    // 665,665 bytes, with some 62,600 either way.
    EXPECT_NEAR(std::filesystem::file_size(path) * 8 / 5.005, 1'064'000, 100'000);
  }
  EXPECT_EQ(JudgeStream(path, "v", "display_aspect_ratio"), "4:3");
  // This reads the file left by the noisy run. With all but the letters I, P and B removed, the
  // types show groups of 12 pictures, with two B between the others.
  EXPECT_THAT(test::OutputOf(
                  "ffprobe -v error -select_streams v -show_entries frame=pict_type -of csv=p=0 " +
                  test::Quoted(path) + " | tr -dc IPB"),
              testing::StartsWith("IBBPBBPBBPBBIBBPBBPBBPBBI"));
}

TEST(OutputGraph, VideoCdHasItsPacksAndRate) {
  constexpr size_t kPack = 2324;
  PatternSource source(90, 44100);
  COutputGraphBuilder builder;
  ASSERT_TRUE(
      builder.BuildVideoCdGraph(TempPath("out.mpg"), *OutputFormat::Of({352, 240}, 44100), source));
  ASSERT_EQ(RunToEnd(builder), GraphState::Complete);
  const test::Bytes bytes = test::ReadBytes(TempPath("out.mpg"));
  ASSERT_EQ(bytes.size() % kPack, 0);
  // 90 pictures last 3.003 seconds, and at 75 sectors a second that makes about 225 packs or
  // 522,900 bytes.
  EXPECT_NEAR(bytes.size(), 3 * 75 * kPack, 20 * kPack);
  for (size_t i = 0; i < bytes.size(); i += kPack) {
    const uint8_t* pack = &bytes[i];
    if (std::count(pack, pack + kPack, 0) == kPack)
      continue;  // An empty sector keeps the disc's pace.
    ASSERT_EQ(test::Bytes(pack, pack + 4), (test::Bytes{0, 0, 1, 0xBA})) << i;
    // The rate fills 22 bits of bytes 9 to 11 between two marker bits, which the mask and the last
    // shift drop. It counts in units of 50 bytes a second: 3528 * 50 = 176,400, or 75 whole
    // sectors of 2352 bytes.
    ASSERT_EQ((pack[9] & 0x7F) << 15 | pack[10] << 7 | pack[11] >> 1, 3528) << i;
  }
}

TEST(OutputGraph, AFullDiskIsReportedAtAnyWrite) {
  const std::string path = TempPath("out.avi");
  const auto write = [&] {
    PatternSource source(100, 8000);
    COutputGraphBuilder builder;
    builder.BuildAviGraph(path, *OutputFormat::Of({80, 60}, 8000), source, "", kFramePeriod);
    return RunToEnd(builder);
  };
  ASSERT_EQ(write(), GraphState::Complete);
  const uint64_t size = std::filesystem::file_size(path);
  // The first run measured the whole file. With room for all but one byte the failure comes as
  // late as it can, so the closing writes have to be checked as well.
  for (const uint64_t room : {uint64_t{0}, size / 2, size - 1}) {
    const test::FullDisk full(room);
    EXPECT_EQ(write(), GraphState::DiskFull) << room;
  }
}

TEST(OutputGraph, AStopLeavesAPlayableFileWhoseSoundEndsWithThePicture) {
  const std::string path = TempPath("out.avi");
  PatternSource source(INT32_MAX, 48000);
  COutputGraphBuilder builder;
  ASSERT_TRUE(builder.BuildDvAviGraph(path, *OutputFormat::Of({720, 480}, 48000), source));
  ASSERT_TRUE(builder.Run());
  builder.Stop();
  const double frames = std::stod(JudgeStream(path, "v", "nb_frames"));
  // One picture lasts 48,000 * 1001 / 30,000 = 1601.6 sample frames, taken as 1602, so the sound
  // may outlast the picture by less than three pictures.
  EXPECT_LT(test::JudgeSound(path).size() / 2, (frames + 3) * 1602);
  ExpectTopColor(test::JudgeFrame(path, 0), 2);
}

// The first request differs from the DV build above in its size, the second from the Video CD
// build in its sound rate, and the third has 0 where the other builds pass 4. After these refusals
// the builder has nothing to run.
TEST(OutputGraph, AGraphThatCannotBeBuiltIsReported) {
  PatternSource source(1, 8000);
  COutputGraphBuilder builder;
  EXPECT_FALSE(
      builder.BuildDvAviGraph(TempPath("out"), *OutputFormat::Of({320, 240}, 48000), source));
  EXPECT_FALSE(
      builder.BuildVideoCdGraph(TempPath("out"), *OutputFormat::Of({352, 240}, 8000), source));
  EXPECT_FALSE(builder.BuildMpegGraph(TempPath("out"), *OutputFormat::Of({320, 240}, 44100), source,
                                      {1'000'000, 0, 0}));
  EXPECT_FALSE(builder.Run());
  EXPECT_FALSE(std::filesystem::exists(TempPath("out")));
}

TEST(OutputGraph, ASecondWriterOfOneFileIsRefused) {
  const std::string path = TempPath("out.mpg");
  const auto format = *OutputFormat::Of({160, 120}, 44100);
  PatternSource endless(INT32_MAX, 44100);
  COutputGraphBuilder first;
  ASSERT_TRUE(first.BuildMpegGraph(path, format, endless, {1'000'000, 4, 0}));
  ASSERT_TRUE(first.Run());
  for (const auto build :
       {&COutputGraphBuilder::BuildMpegGraph, &COutputGraphBuilder::BuildMpeg2Graph}) {
    PatternSource source(8, 44100);
    COutputGraphBuilder second;
    // Building succeeds although the file is in use; it is Run that is refused.
    ASSERT_TRUE((second.*build)(path, format, source, {1'000'000, 4, 0}));
    EXPECT_FALSE(second.Run());
    second.Stop();
    EXPECT_EQ(second.FileLeft(), std::nullopt);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  first.Stop();
  const std::vector<int> numbers = test::JudgeFrameNumbers(path);
  EXPECT_GT(numbers.size(), 2);
  EXPECT_EQ(first.FileLeft(), os::GetFileStatus(path));

  // Once the first is done, the file is free.
  PatternSource source(8, 44100);
  COutputGraphBuilder third;
  ASSERT_TRUE(third.BuildMpegGraph(path, format, source, {1'000'000, 4, 0}));
  EXPECT_EQ(RunToEnd(third), GraphState::Complete);
}

// Under a memory limit the system may refuse any of the graph's threads.
TEST(OutputGraph, AThreadThatCannotStartFailsTheRun) {
  const std::string path = TempPath("out.mpg");
  // The test pins this number down. With one more thread the run with five starts would fail, and
  // with one fewer the run with four would succeed, so it has to change along with the graph.
  constexpr int kThreadsOfTheGraph = 5;
  for (int starts = 0; starts <= kThreadsOfTheGraph; ++starts) {
    SCOPED_TRACE(starts);
    PatternSource source(8, 44100);
    COutputGraphBuilder builder;
    ASSERT_TRUE(builder.BuildMpegGraph(path, *OutputFormat::Of({160, 120}, 44100), source,
                                       {1'000'000, 4, 0}));
    media::FailThreadStartsAfter(starts);
    const bool running = builder.Run();
    // Lifted straight after Run, so that the watch and the next round are not affected.
    media::FailThreadStartsAfter(-1);
    EXPECT_EQ(running, starts == kThreadsOfTheGraph);
    if (running) {
      EXPECT_EQ(*WatchOutput(builder, [] { return true; }), GraphState::Complete);
    }
    builder.Stop();
  }
}

TEST(SourceCallbacks, TheDvLimitEndsTheStreamAt1189Seconds) {
  // 40,000 pictures last about 1335 seconds, well past the limit. The source gives a second at a
  // time, so the blocks count the seconds, and at one sample a second each holds just 4 bytes.
  PatternSource source(40'000, 1);
  CAudioSourceCallback callback(os::PcmFormat(1), source);
  callback.SetLimit();
  media::MediaSample sample;
  int blocks = 0;
  while (callback.FillBuffer(sample) == S_OK) ++blocks;
  EXPECT_EQ(blocks, 1189);
  EXPECT_EQ(sample.length, 0);
  EXPECT_TRUE(callback.ended());
}

TEST(SourceCallbacks, RefuseTypesThatAreNotTheirOwn) {
  PatternSource source(1, 8000);
  media::MediaType type;
  CVideoSourceCallback video(os::Rgb24Header(320, 240), source, kFramePeriod);
  // The one type is at index 0; asking past it must leave the caller's type as it was.
  EXPECT_EQ(video.GetMediaType(1, type), VFW_S_NO_MORE_ITEMS);
  EXPECT_EQ(type, media::MediaType{});
  CVideoSourceCallback(os::Rgb24Header(160, 120), source, kFramePeriod).GetMediaType(0, type);
  EXPECT_EQ(video.SetMediaType(type), E_INVALIDARG);
  CAudioSourceCallback(os::PcmFormat(8000), source).GetMediaType(0, type);
  EXPECT_EQ(CAudioSourceCallback(os::PcmFormat(8000), source).SetMediaType(type), E_INVALIDARG);
}

}  // namespace
}  // namespace engine
