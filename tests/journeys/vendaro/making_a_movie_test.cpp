// A whole movie, from the sample album to the finished file.

#include <cmath>

#include "platform/os/user_folders.h"
#include "tests/journeys/vendaro/journey.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"

namespace test {
namespace {

using engine::Track;
using media::kSecond;
using media::TimeToFrame;

// The digits follow the rows of the sample album: the hills are in ListRow(0), the music in
// ListRow(3).
constexpr char kHills[] = "1 高原の気球.mpg", kSea[] = "2 夕焼けの海.mpg";
constexpr char kFireworks[] = "3 夜の花火.mpg", kMusic[] = "4 オルゴール.wav";

// A movie as the outside judge sees it, shrunk so that coding noise averages out.
class Frames {
 public:
  // 80 * 60 * 3 = 14400 bytes for a frame, which must agree with the size and pixel format in the
  // command below.
  static constexpr int kWidth = 80, kHeight = 60, kSize = kWidth * kHeight * 3;
  using Frame = std::vector<double>;

  // The passthrough mode keeps ffmpeg from repeating or dropping frames, so an index here is the
  // movie's own frame number.
  explicit Frames(const std::string& path)
      : bytes_(OutputOf("ffmpeg -v error -i " + Quoted(path) +
                        " -fps_mode passthrough -s 80x60 -sws_flags area -pix_fmt rgb24"
                        " -f rawvideo -")) {}

  int count() const { return static_cast<int>(bytes_.size() / kSize); }

  Frame operator[](int index) const {
    Frame frame;
    // The conversion to uint8_t keeps bright values positive where char is signed.
    for (const uint8_t value : bytes_.substr(static_cast<size_t>(index) * kSize, kSize)) {
      frame.push_back(value);
    }
    return frame;
  }

 private:
  std::string bytes_;
};

// The share of the picture, in percent, in which two frames plainly differ.
double Difference(const Frames::Frame& a, const Frames::Frame& b) {
  // Counts colour values, not dots. A result below 0.5 percent means fewer than 72 of the 14400
  // values differ by more than 32.
  int count = 0;
  for (int i = 0; i < Frames::kSize; ++i) count += std::abs(a.at(i) - b.at(i)) > 32;
  return 100.0 * count / Frames::kSize;
}

Frames::Frame Halfway(Frames::Frame a, const Frames::Frame& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = (a[i] + b[i]) / 2;
  return a;
}

// How loud the music, which begins at 2 s, sounds in one of its seconds, against its own file. The
// coder delays the sound by some milliseconds, so the best match within half a frame counts.
double MusicLevel(const std::vector<int16_t>& mix, const std::vector<int16_t>& music, int second) {
  // Half a frame is 800 samples, as 48000 / 30 is 1600. Checking each 17th sample keeps the 800
  // trial delays quick.
  constexpr int kRate = 48000, kStart = 2 * kRate, kHalfFrame = 800, kStride = 17;
  double best = 0;
  for (int delay = 0; delay < kHalfFrame; ++delay) {
    double common = 0, own = 0;
    for (int i = second * kRate; i < (second + 1) * kRate; i += kStride) {
      // Samples alternate between two channels, and index 2 * i takes the first of them.
      const double value = music.at(2 * i);
      common += value * mix.at(2 * (kStart + delay + i));
      own += value * value;
    }
    // The quotient is the gain that fits the mix best: music at half its level gives about 0.5.
    // Other sounds hardly count, as they do not follow the music.
    best = std::max(best, common / own);
  }
  return best;
}

class MakingAMovie : public VendaroJourney {
 protected:
  // Fireworks from 2 to 6 s, hills up to 8 s and sea up to 5 s, each trimmed in another way.
  void ArrangeClips() {
    for (const int clip : {0, 1, 2}) Drag(ListRow(clip), Cell(clip));
    // The cells hold hills, sea and fireworks; moving the last to the front gives the order that
    // ExpectEdits looks for.
    Drag(Cell(2), Cell(0));
    Click(kInSeconds);
    Type("02");
    Click(kOutSeconds);
    Type("06");
    Click(kApplyButton);

    Click(Cell(1));
    Drag(OutMarkAt(10), OutMarkAt(8));

    Click(Cell(2));
    Drag(ThumbAt(0), ThumbAt(5));
    Click(kMarkOutButton);
  }

  void AddEffectAndPicture() {
    constexpr Point kOneSecond{127, 80};
    Click(kEffectsTab);
    Drag(ListRow(0), Cell(0));
    Click(EffectMark(0));
    EnterDialog("切り替え効果の設定");
    Click(kOneSecond);
    LeaveDialog();

    Click(kPicturesTab);
    Drag(ListRow(0), Cell(2));
    Click(PictureMark(2));
    EnterDialog("タイトル画像の設定");
    LeaveDialog();
    desktop_.Screenshot("vendaro-storyboard");
  }

  void AddMusicAndTitle() {
    constexpr Point kNoFadeIn{49, 81}, kFourSecondsFadeIn{109, 81};
    constexpr Point kRed{322, 119}, kNoMotion{364, 385}, kTitleOk{488, 476};
    Click(kViewButton);
    Click(kVideoTab);
    Drag(ListRow(3), SoundTrackAt(2));
    DoubleClick(SoundTrackAt(8));
    EnterDialog("音の設定");
    Drag(kNoFadeIn, kFourSecondsFadeIn);
    LeaveDialog();

    desktop_.AddKeys(U"夏の思い出");
    // The place on the ruler sets where the new title begins: 5 s, which is frame 150.
    Click(RulerAt(5));
    Click(kNewTitleButton);
    EnterDialog("タイトル文字の設定");
    Type("夏の思い出");
    Click(kRed);
    Click(kNoMotion);
    LeaveDialog(kTitleOk);
    desktop_.Screenshot("vendaro-timeline");
  }

  void ExpectPlaying() {
    AwaitMovie();
    std::vector<uint32_t> first;
    // Keeps the colours of the poll that succeeded, so the movement below is measured against the
    // first picture that is not black in its corner.
    desktop_.Await("the first frame", [&] { return (first = ColorsIn(kPreviewPicture))[0] != 0; });
    Click(kPlayButton);
    desktop_.Await("the picture to move", [&] { return ColorsIn(kPreviewPicture) != first; });
  }
};

void ExpectEdits(const engine::CStoryProject& story) {
  ASSERT_THAT(ClipPathsOf(story),
              testing::ElementsAre(SamplePath(kFireworks), SamplePath(kHills), SamplePath(kSea)));
  // Thirty frames make a second, so the in point of 2 s is frame 60.
  EXPECT_EQ(TimeToFrame(story.GetClip(0)->GetInPoint()), 60);
  EXPECT_EQ(TimeToFrame(story.GetClip(0)->GetOutPoint()), 180);
  EXPECT_EQ(TimeToFrame(story.GetClip(1)->GetOutPoint()), 240);
  EXPECT_EQ(TimeToFrame(story.GetClip(2)->GetOutPoint()), 150);
  EXPECT_EQ(TimeToFrame(story.GetTransitionLength(0)), 30);

  ASSERT_EQ(story.GetItemCount(Track::Audio1), 1);
  EXPECT_EQ(story.GetItemStart(0, Track::Audio1), 2 * kSecond);
  EXPECT_EQ(story.GetClip(0, Track::Audio1)->GetFadeIn(), 4 * kSecond);

  ASSERT_EQ(story.GetItemCount(Track::Titles), 1);
  EXPECT_EQ(story.GetTitleItem(0)->GetText(), "夏の思い出");
  EXPECT_EQ(TimeToFrame(story.GetTitleItem(0)->GetStart()), 150);
}

// Fireworks are frames 0 to 119, hills 90 to 329 and sea 330 to 479.
void ExpectPictures(const std::string& path) {
  constexpr double kSame = 0.5;
  const Frames movie(path), fireworks(SamplePath(kFireworks)), hills(SamplePath(kHills)),
      sea(SamplePath(kSea));
  // The clips have 120, 240 and 150 frames, and the effect overlaps 30 of them: 510 - 30 = 480.
  ASSERT_EQ(movie.count(), 480);
  EXPECT_LT(Difference(movie[0], fireworks[60]), kSame);
  // The untrimmed start must differ, which also shows that the threshold can tell frames apart.
  EXPECT_GT(Difference(movie[0], fireworks[0]), kSame);
  // The middle of the effect, 15 of its 30 frames in: fireworks 60 + 105 = 165 mixed equally with
  // hills 105 - 90 = 15.
  EXPECT_LT(Difference(movie[105], Halfway(fireworks[165], hills[15])), kSame) << "the effect";
  EXPECT_LT(Difference(movie[149], hills[59]), kSame);
  EXPECT_THAT(Difference(movie[150], hills[60]), testing::AllOf(testing::Gt(kSame), testing::Lt(5)))
      << "the title";
  EXPECT_LT(Difference(movie[329], hills[239]), kSame);
  // The title picture covers the first 90 frames of the sea. Frame 419 is its last, as 419 - 330 =
  // 89, and 420 shows the bare clip again.
  EXPECT_GT(Difference(movie[419], sea[89]), 20) << "the title picture";
  EXPECT_LT(Difference(movie[420], sea[90]), kSame);
  EXPECT_LT(Difference(movie[479], sea[149]), kSame);
}

void ExpectMusicFadingIn(const std::string& path) {
  const std::vector<int16_t> mix = JudgeSound(path), music = JudgeSound(SamplePath(kMusic));
  // Over a fade of 4 s the first second averages about 0.125 and the third 2.5 / 4 = 0.625; the
  // seventh lies behind the fade at full level.
  EXPECT_LT(MusicLevel(mix, music, 0), 0.25);
  EXPECT_NEAR(MusicLevel(mix, music, 2), 0.6, 0.15);
  EXPECT_NEAR(MusicLevel(mix, music, 6), 1, 0.15);
}

TEST_F(MakingAMovie, FromTheSampleAlbumToAnMpegFile) {
  Start();
  AwaitAlbumEntries(4);
  ArrangeClips();
  AddEffectAndPicture();
  AddMusicAndTitle();
  Save("holiday");
  Quit();

  engine::CStoryProject story;
  ASSERT_EQ(story.Open(os::VideosFolder() + "/holiday.vdo"), engine::ProjectResult::Ok);
  ExpectEdits(story);

  // A second run of the editor, so the movie is made from what the project file kept and not from
  // what was in memory.
  Start();
  Open("holiday");
  Click(kPreviewButton);
  ExpectPlaying();
  const std::string preview = os::PrivateTempFolder() + "/temp0000.avi";
  EXPECT_EQ(JudgeStream(preview, "v", "width,height"), "160,120");

  BeginOutput("movie");
  ExpectPlaying();
  // The finished movie joins the four samples in the album.
  AwaitAlbumEntries(5);
  desktop_.Screenshot("vendaro-finished");
  Quit();

  // The preview was there while the editor ran, and must be gone after it ends.
  EXPECT_FALSE(std::filesystem::exists(preview));
  const std::string movie = os::VideosFolder() + "/movie.mpg";
  ExpectPictures(movie);
  ExpectMusicFadingIn(movie);
}

}  // namespace
}  // namespace test
