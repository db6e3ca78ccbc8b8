/*
 * Mixes small stories at 8000 samples a second and compares the left channel with sums worked out
 * by hand. Sound makes a clip whose samples have known values, Add places it on a track, and Mix
 * pulls blocks from an AudioMixer until it stops filling them and checks how it ended. Sounds that
 * count their own samples show where a cut loses or repeats one.
 */
#include "engine/story/audio_mixer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/clips/clips.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kFramePeriod;
using media::kSecond;
using media::Time;

constexpr int kRate = 8000;

// Four seconds whose samples are the expression's values; "n" is the sample's number.
std::string Sound(const std::string& expression, bool with_picture = false) {
  return test::MadeByFfmpeg(
      with_picture ? "level.avi" : "level.wav",
      "-f lavfi -i \"aevalsrc='(" + expression + ")/32768':c=stereo:s=8000:d=4\" " +
          (with_picture ? "-f lavfi -i color=s=32x32:r=30000/1001:d=4 " : "") + "-c:a pcm_s16le");
}

int Add(CStoryProject& story, const std::string& path, Track track, int frames, Time start = 0) {
  int index = 0;
  EXPECT_EQ(story.InsertClip(path, INT32_MAX, index, track), InsertResult::Ok);
  story.SetItemTrim(index, 0, frames * kFramePeriod, track);
  story.SetItemStart(index, start, track, false);
  return index;
}

// The left channel of the whole story.
std::vector<int> Mix(const CStoryProject& story, FillResult expected_end = FillResult::End) {
  AudioMixer mixer(story, kRate);
  std::vector<int16_t> block(2 * kRate);
  std::vector<int> left;
  size_t filled = 0;
  Time start = 0, stop = 0;
  FillResult result;
  // A block holds one second, 8000 frames of two 16-bit samples or 32,000 bytes. The filled count
  // comes back in bytes, so half of it is the number of samples.
  while ((result = mixer.MixAudio({reinterpret_cast<uint8_t*>(block.data()), 4 * kRate}, filled,
                                  start, stop)) == FillResult::Filled) {
    for (size_t i = 0; i < filled / 2; i += 2) left.push_back(block[i]);
  }
  EXPECT_EQ(result, expected_end);
  return left;
}

int At(const std::vector<int>& sound, double seconds) {
  return sound.at(static_cast<size_t>(seconds * kRate));
}

TEST(AudioMixer, AddsEveryItemAtItsPlaceAndLevelAndEndsWithTheVideo) {
  CStoryProject story;
  story.SetItemVolume(Add(story, Sound("1000", true), Track::Video, 90), 50, Track::Video);
  Add(story, Sound("100"), Track::Audio1, 6, kSecond / 4);
  Add(story, Sound("200"), Track::Audio1, 6, kSecond / 4 + 6 * kFramePeriod);
  story.SetItemVolume(Add(story, Sound("-30000"), Track::Audio2, 100, 2 * kSecond), 200,
                      Track::Audio2);
  const std::vector<int> sound = Mix(story);
  // 90 pictures last 3.003 seconds or 24,024 samples; the longer Audio2 item is cut off there.
  EXPECT_EQ(sound.size(), 24024);
  EXPECT_EQ(sound[1999], 500);
  EXPECT_EQ(sound[2000], 600);
  EXPECT_EQ(At(sound, 0.46), 700);
  EXPECT_EQ(At(sound, 0.66), 500);
  EXPECT_EQ(sound[15999], 500);
  // 500 - 2 * 30,000 = -59,500 is held at the lowest 16-bit value.
  EXPECT_EQ(sound[16000], -32768);
  EXPECT_EQ(sound.back(), -32768);
}

TEST(AudioMixer, MusicRunsUnbrokenThroughCutsAndSilentClips) {
  CStoryProject story;
  for (int i = 0; i < 8; ++i)
    Add(story, test::NumberedClip({.frames = 20, .sound = false}), Track::Video, 7 + i);
  Add(story, Sound("n"), Track::Audio2, 119);
  const std::vector<int> sound = Mix(story);
  EXPECT_EQ(sound, test::Counting(std::ssize(sound)));
  // The clips have 7 to 14 frames, 84 in all, so the music of 119 frames is cut short by the
  // picture.
  constexpr int64_t kLength = 84 * kFramePeriod * kRate / kSecond;
  EXPECT_NEAR(sound.size(), kLength, 8);
}

TEST(AudioMixer, OnlyTheOutgoingClipSoundsInATransition) {
  CStoryProject story;
  Add(story, Sound("-5", true), Track::Video, 60);
  Add(story, Sound("n", true), Track::Video, 60);
  story.SetTransition(0, 1, 30 * kFramePeriod);
  const std::vector<int> sound = Mix(story);
  EXPECT_EQ(At(sound, 1.99), -5);
  // The second clip starts with the overlap, 30 frames or 1.001 seconds in, though it is not heard
  // until 2.002. At 2.502 it has therefore run for 1.501 seconds.
  EXPECT_NEAR(At(sound, 2.502), 1.501 * kRate, 2);
}

TEST(AudioMixer, FadesRunStraightAcrossBlocksAndShareAShortItem) {
  CStoryProject story;
  Add(story, Sound("10000", true), Track::Video, 90);
  story.SetItemFades(0, 2 * kSecond, kSecond / 2, Track::Video);
  std::vector<int> sound = Mix(story);
  EXPECT_EQ(sound.front(), 0);
  EXPECT_NEAR(At(sound, 1.5), 7500, 1);
  EXPECT_EQ(At(sound, 2.2), 10000);
  EXPECT_NEAR(At(sound, 2.753), 5000, 6);
  EXPECT_EQ(sound.back(), 0);

  story.SetItemFades(0, 3 * kSecond, 4 * kSecond, Track::Video);
  sound = Mix(story);
  // Together the fades exceed the item's 3.003 seconds, so each gets half, 1.5015 seconds,
  // whatever their proportion. The middle of the first is at 0.75075.
  EXPECT_NEAR(At(sound, 0.75075), 5000, 2);
  EXPECT_NEAR(At(sound, 2.25225), 5000, 2);
}

TEST(AudioMixer, AnItemThatCannotBeReadFailsUnlessItIsKnownToBeMissing) {
  CStoryProject story;
  const std::string music =
      test::WriteBytes(test::TempPath("music.wav"), test::ReadBytes(Sound("7")));
  Add(story, Sound("1", true), Track::Video, 30);
  Add(story, music, Track::Audio1, 30);
  // The project still takes the file for present, so the mixer fails. Refresh makes it known as
  // missing, and then only the video's 1 is heard.
  std::filesystem::remove(music);
  Mix(story, FillResult::Failed);
  story.GetClip(0, Track::Audio1)->Refresh();
  EXPECT_EQ(At(Mix(story), 0.5), 1);
}

}  // namespace
}  // namespace engine
