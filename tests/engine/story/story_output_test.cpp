#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/picture/keyed_overlay.h"
#include "engine/story/story_project.h"
#include "platform/media/graph/writer_claim.h"
#include "tests/engine/story/hand_made_project.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kFramePeriod;
using test::ClipKind;
using test::Counting;
using test::JudgeFrame;
using test::JudgeFrameNumbers;
using test::NumberedClip;
using test::TempPath;

// The path has no extension, and the tests look for the movie at exactly this path, whatever its
// type. Several tests change one field of the result before they use it.
OutputSettings SettingsFor(OutputType type, int width = 160, int height = 120,
                           int audio_rate = 44100) {
  return {TempPath("movie"), "", width, height, kFramePeriod, audio_rate, type, 2'000'000, 4, 5};
}

int AddClip(CStoryProject& story, const std::string& path, int first, int count) {
  int index = 0;
  // So large a position appends the clip, and the index comes back as the place that it really
  // took.
  EXPECT_EQ(story.InsertClip(path, INT32_MAX, index, Track::Video), InsertResult::Ok);
  // The out point is exclusive, so the clip gives the frames from first to first + count - 1.
  story.SetItemTrim(index, first * kFramePeriod, (first + count) * kFramePeriod, Track::Video);
  return index;
}

// One object plays all three parts and logs into one string, so the order of calls across the
// three interfaces can be compared at once.
class Views : public OutputProgress, public OutputPreview, public DisplayKeeper {
 public:
  OutputViews all() { return {this, this, this}; }

  void Create() override { calls += "create "; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  void Update(int, int) override {}
  // A false answer is what asks the output to stop, so setting the cancel flag takes effect at the
  // next pump.
  bool Pump() override { return !cancel; }
  void Destroy() override { calls += "destroy "; }
  void KeepDisplayOn(bool on) override { calls += on ? "on " : "off"; }
  void ShowFrame(const media::Surface& frame) override {
    // Preview frames must arrive on the thread that made this object, so it has to be built on the
    // same thread that calls the output.
    EXPECT_EQ(std::this_thread::get_id(), thread_);
    shown = test::FrameNumberOf(frame);
  }

  bool cancel = false;
  std::string calls;
  std::vector<std::string> texts;
  int shown = -1;

 private:
  const std::thread::id thread_ = std::this_thread::get_id();
};

// One row of the type test: the settings to render with, then the stream descriptions and the
// window title expected of the result.
struct Kind {
  const char* name;
  OutputType type;
  int width, height, audio_rate;
  const char* video;
  const char* audio;
  const char* title;
};

// The test names are built from this text, so each name must be unique and made of letters and
// digits.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class EachType : public testing::TestWithParam<Kind> {};
INSTANTIATE_TEST_SUITE_P(
    Output, EachType,
    testing::Values(Kind{"Dv", OutputType::DvAvi, 720, 480, 48000, "dvvideo,720,480,30000/1001",
                         "pcm_s16le,48000", "AVI"},
                    Kind{"Avi", OutputType{7}, 160, 120, 22050, "rawvideo,160,120,30000/1001",
                         "pcm_s16le,22050", "AVI"},
                    Kind{"Mpeg1", OutputType::Mpeg1, 320, 240, 44100,
                         "mpeg1video,320,240,30000/1001", "mp2,44100", "MPEG"},
                    Kind{"Mpeg2", OutputType::Mpeg2, 720, 480, 48000,
                         "mpeg2video,720,480,30000/1001", "mp2,48000", "MPEG2"},
                    Kind{"VideoCd", OutputType::VideoCd, 352, 240, 44100,
                         "mpeg1video,352,240,30000/1001", "mp2,44100", "VideoCD"}),
    testing::PrintToStringParamName());

TEST_P(EachType, HoldsExactlyTheFramesAndClicksOfThirtyCuts) {
  CStoryProject story;
  std::vector<int> frames;
  std::vector<double> clicks;
  for (int i = 0; i < CStoryProject::kMostClips; ++i) {
    const ClipKind source = test::kVideoClipKinds[i % std::size(test::kVideoClipKinds)];
    // As i rises, i * 5 % 6 runs through 0, 5, 4, 3, 2, 1, so neighbouring cuts take different
    // clicks from their sources.
    const int click = test::kFirstClickFrame + test::kFramesBetweenClicks * (i * 5 % 6);
    // The lead is 1 or 2 in turn, which makes clips of 3 and 4 frames with the click at the second
    // or third frame, always inside the clip.
    const int lead = 1 + i % 2;
    AddClip(story, NumberedClip({source}), click - lead, lead + 2);
    // This must come before the clip's frames are added, as the size is still the clip's first
    // frame in the movie. For i = 1 it is 3 and the lead is 2, so the click is due at 5 / 29.97,
    // about 0.167 s. A bare video stream has no sound and adds no click.
    if (source != ClipKind::Mpv)
      clicks.push_back(static_cast<double>(frames.size() + lead) / 29.97);
    std::ranges::copy(Counting(lead + 2, click - lead), std::back_inserter(frames));
  }
  const Kind& kind = GetParam();
  const OutputSettings settings = SettingsFor(kind.type, kind.width, kind.height, kind.audio_rate);
  Views views;
  ASSERT_EQ(story.Output(settings, views.all()), OutputResult::Done);
  // The display is kept on from before the window appears until after it has gone.
  EXPECT_EQ(views.calls, "on create destroy off");
  EXPECT_EQ(views.texts.front(), std::string(kind.title) + "ファイルを作成中(0%)");
  // The expected preview is the last one at an odd index. Thirty clips of 3 and 4 frames in turn
  // make 105 frames, so it is the one at index 103, not the final one at 104.
  EXPECT_EQ(views.shown, frames[frames.size() / 2 * 2 - 1]);

  EXPECT_EQ(test::JudgeStream(settings.path, "v", "codec_name,width,height,r_frame_rate"),
            kind.video);
  EXPECT_EQ(test::JudgeStream(settings.path, "a", "codec_name,sample_rate"), kind.audio);
  EXPECT_EQ(JudgeFrameNumbers(settings.path), frames);
  // Each click may be off by 4 ms, far less than a frame, so a slip of sound against picture
  // cannot build up over the cuts.
  EXPECT_THAT(test::JudgeClickTimes(settings.path),
              testing::Pointwise(testing::DoubleNear(0.004), clicks));
}

TEST(Output, SamplesEachFrameAtItsMiddleAtAnyRate) {
  CStoryProject story;
  AddClip(story, NumberedClip({}), 10, 7);
  AddClip(story, NumberedClip({.frames = 4, .first_number = 100, .sound = false, .rate = "10"}), 0,
          9);
  OutputSettings settings = SettingsFor(OutputType::Avi);
  // At 12 frames a second the middles fall at 0.042, 0.125 and 0.208 s, which are frames 1, 3 and
  // 6 of the first clip, hence 11, 13 and 16. That clip ends at about 0.234 s, so the next middles
  // fall 0.058, 0.141 and 0.225 s into the second, which at 10 frames a second are 100, 101 and
  // 102. A seventh middle would lie past the end.
  settings.frame_period = media::kSecond / 12;
  ASSERT_EQ(story.Output(settings), OutputResult::Done);
  EXPECT_THAT(JudgeFrameNumbers(settings.path), testing::ElementsAre(11, 13, 16, 100, 101, 102));
  // The period belongs to the settings of one output, and the story keeps its own.
  EXPECT_EQ(story.GetFramePeriod(), kFramePeriod);
}

// Points stored the wrong way round, or before the start, still leave each clip a frame, and only
// one that the clip has.
TEST(Output, RendersAFrameOfEachStoredClipWhosePointsHoldNone) {
  const std::string source = NumberedClip({});
  // Takes its points in whole frames and stores them unchecked, so that they can be reversed or
  // negative.
  const auto stored = [&source](int in, int out) {
    return test::StoredClip{.path = source,
                            .in = in * kFramePeriod,
                            .out = out * kFramePeriod,
                            .length = 60 * kFramePeriod}
        .Record();
  };
  CStoryProject story;
  ASSERT_EQ(test::OpenBytes(
                story,
                test::ProjectBytes(
                    0x20000,
                    {{stored(50, 10), stored(20, -5), stored(0, 30), stored(59, 59)}, {}, {}, {}})),
            ProjectResult::Ok);
  const OutputSettings settings = SettingsFor(OutputType::Avi);
  ASSERT_EQ(story.Output(settings), OutputResult::Done);
  // The pairs 50, 10 and 20, -5 each shrink to the frame at their in point. The clip from 0 to 30
  // is whole, and 59, 59 gives the last frame of the source.
  std::vector<int> frames = {50, 20};
  std::ranges::copy(Counting(30), std::back_inserter(frames));
  frames.push_back(59);
  EXPECT_EQ(JudgeFrameNumbers(settings.path), frames);
}

// A stored length that cannot be the file's, or points less than a frame apart, still leave the
// clip a frame; a stored length past the end of the file's video shows no frame twice.
TEST(Output, RendersOnlyFramesThatAStoredClipsFileHas) {
  constexpr media::Time kTwoSeconds = 2 * media::kSecond;
  // A sound clip of 30 frames follows each case, so a first clip that runs too long, too short or
  // leaves a gap shifts numbers that are known.
  const std::string next =
      test::StoredClip{
          .path = NumberedClip({}), .out = 30 * kFramePeriod, .length = 60 * kFramePeriod}
          .Record();
  // Two seconds are 59.94 frames. A trim of one unit there rounds to frame 60, shown as 160, and
  // the longer clip also starts at 60, as the middle of its first output frame is at 60.44. In the
  // last case 19 s are 569.43 frames, so 30.57 remain of the 600 and give 31 output frames, 569 to
  // 599.
  const struct {
    std::string source;
    media::Time length, in, out;
    std::vector<int> frames;
  } kCases[] = {
      {NumberedClip({.frames = 90, .first_number = 100}), 0, 0, 0, {100}},
      {NumberedClip({.frames = 90, .first_number = 100}), -media::kSecond, 0, 0, {100}},
      {NumberedClip({.frames = 90, .first_number = 100}), 1, 0, 0, {100}},
      {NumberedClip({.frames = 90, .first_number = 100}),
       90 * kFramePeriod,
       kTwoSeconds,
       kTwoSeconds + 1,
       {160}},
      {NumberedClip({.frames = 600, .sound = false}), 1'000'000'000'000, kTwoSeconds,
       30 * media::kSecond, Counting(540, 60)},
      // The sound runs on for three seconds after the pictures, and the file's length is its.
      {NumberedClip({.kind = ClipKind::Dvd, .frames = 600, .options = "-af apad=pad_dur=3"}),
       23 * media::kSecond, 19 * media::kSecond, 23 * media::kSecond, Counting(31, 569)},
  };
  for (const auto& [source, length, in, out, frames] : kCases) {
    const std::string first =
        test::StoredClip{.path = source, .in = in, .out = out, .length = length}.Record();
    CStoryProject story;
    ASSERT_EQ(test::OpenBytes(story, test::ProjectBytes(0x20000, {{first, next}, {}, {}, {}})),
              ProjectResult::Ok);
    const OutputSettings settings = SettingsFor(OutputType::Avi);
    ASSERT_EQ(story.Output(settings), OutputResult::Done);
    std::vector<int> expected = frames;
    std::ranges::copy(Counting(30), std::back_inserter(expected));
    EXPECT_EQ(JudgeFrameNumbers(settings.path), expected) << length << " " << in << " " << out;
  }
}

TEST(Output, KeepsBrightnessAndColourThroughRgb) {
  const std::string source = test::MadeByFfmpeg(
      "footage.avi",
      "-f lavfi -i "
      "testsrc2=s=720x480:r=30000/1001:d=0.1,eq=contrast=0.6:saturation=0.4,noise=alls=6 -c:v "
      "dvvideo -pix_fmt yuv411p");
  CStoryProject story;
  AddClip(story, source, 0, 3);
  const OutputSettings settings = SettingsFor(OutputType::DvAvi, 720, 480);
  ASSERT_EQ(story.Output(settings), OutputResult::Done);
  const auto mean = [](const std::string& path, const std::string& plane) {
    // The probe prints one average for each frame, and the conversion stops after the first
    // number, so the first frames of the two files are compared.
    return std::stod(test::OutputOf(
        "ffprobe -v error -f lavfi -i " + test::Quoted("movie=" + path + ",signalstats") +
        " -show_entries frame_tags=lavfi.signalstats." + plane + "AVG -of csv=p=0"));
  };
  // Averages a tenth of a level apart are allowed. A wrong range or colour matrix on the way to
  // RGB or back would move a plane by far more.
  for (const char* plane : {"Y", "U", "V"})
    EXPECT_NEAR(mean(settings.path, plane), mean(source, plane), 0.1) << plane;
}

TEST(Output, ComposesTransitionsAndTitlePictures) {
  constexpr uint32_t kFade = 1;
  os::PackedDib overlay(16, 12);
  std::ranges::fill(overlay.bits(), kKeyLevel);
  // Three bytes are one pixel, so only a corner of the overlay is opaque, and scaling it to the
  // movie's size makes it a small block there.
  std::fill_n(overlay.Row(11), 3, 255);
  const std::string picture = test::WriteBytes(TempPath("corner.bmp"), overlay.ToBmp());

  CStoryProject story;
  AddClip(story, NumberedClip({.frames = 20, .color = 0x000000}), 0, 10);
  AddClip(story, NumberedClip({.kind = ClipKind::VideoCd, .frames = 20, .color = 0xC8C8C8}), 0, 10);
  AddClip(story, NumberedClip({}), 40, 5);
  // A transition overlaps its two clips, so the movie has 10 + 10 + 5 - 4 - 2 = 19 frames.
  story.SetTransition(0, kFade, 4 * kFramePeriod);
  story.SetTransition(1, 0, 2 * kFramePeriod);
  story.SetClipTitlePicture(0, picture);
  story.SetClipTitlePictureDuration(0, 2 * kFramePeriod);
  story.SetClipTitlePicture(1, picture);
  // A negative duration counts back from the end of the clip, so this picture covers the last
  // three of its ten frames.
  story.GetClip(1)->SetTitlePictureDuration(-3 * kFramePeriod);
  // A row of 162 pixels takes 486 bytes, which is no multiple of four, so any step that mixes up
  // padded and unpadded rows shows here.
  const OutputSettings settings = SettingsFor(OutputType::Avi, 162);
  ASSERT_EQ(story.Output(settings), OutputResult::Done);

  const std::vector<int> numbers = JudgeFrameNumbers(settings.path);
  // The second clip starts at frame 6, under the fade, so frame 10 is its number 4. The second
  // transition has effect 0 and keeps showing the outgoing clip through 8 and 9, and the third
  // clip appears only at 42.
  EXPECT_THAT(std::vector(numbers.begin() + 10, numbers.end()),
              testing::ElementsAre(4, 5, 6, 7, 8, 9, 42, 43, 44));
  // The fade is weighed at the middle of each of its four frames: 1/8 of 200 is 25 at frame 6, and
  // 7/8 is 175 at frame 9. The first picture lasts for frames 0 and 1, and the second starts at
  // frame 13, three before its clip ends at 16.
  const struct {
    int frame, corner, beside;
  } levels[] = {{1, 255, 0}, {2, 0, 0}, {6, 25, 25}, {9, 175, 175}, {12, 200, 200}, {13, 255, 200}};
  for (const auto& [frame, corner, beside] : levels) {
    const os::PackedDib shown = JudgeFrame(settings.path, frame);
    EXPECT_NEAR(shown.Row(119)[0], corner, 3) << frame;
    // Pixel 80 is well outside the corner block, so it shows the clip alone.
    EXPECT_NEAR(shown.Row(119)[3 * 80], beside, 3) << frame;
  }
}

TEST(Output, DrawsATitleOnlyWhileItLasts) {
  CStoryProject story;
  AddClip(story, test::MadeByFfmpeg("red.avi", "-f lavfi -i color=red:s=64x48:d=1"), 0, 8);
  const int title = story.InsertTitle(2 * kFramePeriod);
  story.UpdateTitle(title, DefaultTitleAttributes(), "題名", kMotionRollUp,
                    MakeAlignment(kAlignCentre, kAlignCentre), 0, 0);
  // The title covers frames 2 to 5, so frame 1 is before it and frame 6 is the first after it.
  story.SetTitleLength(title, 4 * kFramePeriod, Track::Titles);
  const OutputSettings settings = SettingsFor(OutputType::Avi);
  ASSERT_EQ(story.Output(settings), OutputResult::Done);
  const os::PackedDib plain = JudgeFrame(settings.path, 1);
  EXPECT_FALSE(JudgeFrame(settings.path, 4) == plain);
  // The title rolls, so two frames within it must differ from each other as well as from the plain
  // red.
  EXPECT_FALSE(JudgeFrame(settings.path, 4) == JudgeFrame(settings.path, 3));
  EXPECT_TRUE(JudgeFrame(settings.path, 6) == plain);
}

TEST(Output, ACancelLeavesAPlayableFileAndTheNextOutputIsWhole) {
  CStoryProject story;
  AddClip(story, NumberedClip({}), 0, 10);
  // Hours long, so that no machine is done before the first pump.
  const int endless =
      AddClip(story, test::MadeByFfmpeg("still.avi", "-f lavfi -i color=s=32x32:r=1/60:d=36000"), 0,
              1'000'000);
  const OutputSettings settings = SettingsFor(OutputType::Mpeg1);
  Views views;
  views.cancel = true;
  std::optional<os::FileStatus> left;
  ASSERT_EQ(story.Output(settings, views.all(), &left), OutputResult::Cancelled);
  // A cancelled output still closes its window and lets the display go, in the same order as a
  // finished one.
  EXPECT_EQ(views.calls, "on create destroy off");
  EXPECT_EQ(JudgeFrameNumbers(settings.path).at(0), 0);
  // The status handed back must match the closed file, so it has to be taken after the last write.
  EXPECT_EQ(left, os::GetFileStatus(settings.path));

  story.RemoveItem(endless, Track::Video);
  // The same path is written again, and exactly ten frames show that nothing of the cancelled run
  // remains in the file or in the story.
  ASSERT_EQ(story.Output(settings), OutputResult::Done);
  EXPECT_EQ(JudgeFrameNumbers(settings.path), Counting(10));
}

TEST(Output, TellsItsFailuresApart) {
  CStoryProject story;
  // A story with no clips counts as done, not as a failure.
  EXPECT_EQ(story.Output(SettingsFor(OutputType::Mpeg1), Views().all()), OutputResult::Done);

  const test::Bytes bytes = test::ReadBytes(NumberedClip({}));
  const std::string clip = test::WriteBytes(TempPath("clip.avi"), bytes);
  AddClip(story, NumberedClip({}), 0, 5);
  AddClip(story, clip, 0, 5);
  OutputSettings settings = SettingsFor(OutputType::Mpeg2);
  {
    const test::FullDisk full(5000);
    EXPECT_EQ(story.Output(settings), OutputResult::DiskFull);
  }
  // The default size and sound rate do not suit this type, so it is refused at the start.
  EXPECT_EQ(story.Output(SettingsFor(OutputType::DvAvi)), OutputResult::CannotStart);
  // The second path is one of the story's own sources. Output must refuse it before opening it for
  // writing, or the source would be emptied, which the comparison after the loop would show.
  for (const std::string& path : {TempPath("no/folder"), clip}) {
    settings.path = path;
    EXPECT_EQ(story.Output(settings), OutputResult::CannotStart);
  }
  EXPECT_EQ(test::ReadBytes(clip), bytes);

  // The clip goes bad after it was inserted, so the trouble appears only when the output comes to
  // read it.
  test::WriteText(clip, "no longer a movie");
  EXPECT_EQ(story.Output(SettingsFor(OutputType::Avi)), OutputResult::Aborted);
}

// Whether the file is the output's to delete after a failure, told by the writer that opened it.
TEST(Output, TellsWhetherItCreatedOrEmptiedTheFileAndHowItLeftIt) {
  CStoryProject story;
  AddClip(story, NumberedClip({}), 0, 5);
  OutputSettings settings = SettingsFor(OutputType::Mpeg1);
  std::optional<os::FileStatus> left;
  // The same status variable serves each run, so a run that touches nothing has to clear what the
  // run before it left there.
  const auto output = [&] { return story.Output(settings, {}, &left); };

  // Created, then emptied and written again.
  for (int time = 0; time < 2; ++time) {
    ASSERT_EQ(output(), OutputResult::Done);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left, os::GetFileStatus(settings.path));
    EXPECT_GT(left->size, 0);
  }
  {
    const test::FullDisk full(5000);
    // Even when the disk fills up, the output has made the file its own, so it must report the
    // state in which it left it.
    EXPECT_EQ(output(), OutputResult::DiskFull);
    EXPECT_EQ(left, os::GetFileStatus(settings.path));
  }

  // Nothing is touched where the output cannot start.
  settings.width = 0;
  EXPECT_EQ(output(), OutputResult::CannotStart);
  // The status of the full-disk run was still held here, so an empty value shows that it was
  // reset.
  EXPECT_EQ(left, std::nullopt);
  settings = SettingsFor(OutputType::Mpeg1);
  settings.path = TempPath("no/folder/movie.mpg");
  EXPECT_EQ(output(), OutputResult::CannotStart);
  EXPECT_EQ(left, std::nullopt);

  // Another writer holds the file, and finishes with it before the refused output has returned.
  class Rival : public DisplayKeeper {
   public:
    explicit Rival(const std::string& path) : path_(path) {
      test::WriteText(path_, "theirs");
      EXPECT_TRUE(claim_.Take(path_));
    }
    void KeepDisplayOn(bool on) override {
      // Finishing here changes the file and frees the claim while the refused output is still on
      // its way out. An output that looked at the file only afterwards would take the rival's work
      // for its own.
      if (on) return;
      test::WriteText(path_, "theirs, finished");
      claim_.Release();
    }

   private:
    const std::string path_;
    media::WriterClaim claim_;
  };
  settings.path = TempPath("theirs.mpg");
  Rival rival(settings.path);
  EXPECT_EQ(story.Output(settings, {.display = &rival}, &left), OutputResult::CannotStart);
  // An empty status tells the caller that the file is not the output's to delete, even though one
  // exists at that path.
  EXPECT_EQ(left, std::nullopt);
  EXPECT_EQ(test::ReadText(settings.path), "theirs, finished");
}

}  // namespace
}  // namespace engine
