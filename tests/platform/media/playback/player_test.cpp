/*
 * Plays numbered clips through a Player and judges it by the frame number in its current picture,
 * its position and the sound its device receives. The player works on while the test runs, so the
 * fixture polls for results instead of expecting them at once. SDL's environment variables choose
 * the device: a test that records or changes the driver sets them before it opens the player, and
 * the fixture's destructor puts the dummy driver back.
 */
#include "platform/media/playback/player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/os/descriptor.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/desktop/wait.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace media {
namespace {

using test::ClipKind;
using test::NumberedClip;
using test::WaitUntil;
using Samples = std::vector<int16_t>;

// Its sound is never silent, so that the device's own silence can be told from it.
std::string ClipWithRamp(int frames, const std::string& rate) {
  // The ramp climbs from 0.1 by 1/40000 a sample to about 0.85 and starts again after 30011
  // samples, so lost, repeated or shifted sound does not match. Four seconds of it outlast the 15
  // frames at 5 a second that the tests use.
  return test::MadeByFfmpeg(
      "ramp.avi", "-i " + test::Quoted(NumberedClip({.frames = frames, .rate = rate})) +
                      " -f lavfi -i 'aevalsrc=0.1+mod(n\\,30011)/40000:c=stereo:s=48000:d=4'"
                      " -map 0:v -map 1:a -c:v copy -c:a pcm_s16le");
}

// Drops every zero sample, also one within the clip's own sound, so it suits only sound that has
// none. A last odd byte is ignored.
Samples WithoutSilence(const test::Bytes& bytes) {
  Samples samples(bytes.size() / sizeof(int16_t));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  std::erase(samples, 0);
  return samples;
}

// Both bounds count stereo pairs and are doubled to index the samples: 0 to 4800 gives 9600
// values. The caller must keep them within the sound.
Samples SoundBetween(const std::string& path, int first, int end) {
  const Samples whole = test::JudgeSound(path);
  return {whole.begin() + 2 * first, whole.begin() + 2 * end};
}

class PlayerTest : public testing::Test {
 protected:
  ~PlayerTest() override {
    // The player goes first, so that it is finished before the environment changes and while the
    // members that its callback uses still exist.
    player_.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIODELAY");
  }

  void Open(const std::string& path) {
    ASSERT_EQ(Player::Open(path, true, {[this] { NotePicture(); }, [] {}}, player_), S_OK);
  }
  void RecordSound() const {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
  }
  bool Shows(int number) const {
    // There may be no picture yet, or none at all for a clip of mere sound, and then no number is
    // shown.
    const auto picture = player_->picture();
    return picture && test::FrameNumberOf(*picture) == number;
  }
  bool ComesToShow(int number) const {
    return WaitUntil([&] { return Shows(number); });
  }
  bool Completes() const {
    return WaitUntil([&] { return player_->TakeCompletion(); });
  }
  // Runs on the player's side for each new picture. While held_ is true it blocks there, which
  // lets a test stop the player at a known point.
  void NotePicture() {
    ++pictures_;
    held_.wait(true);
  }

  const std::string recording_ = test::TempPath("sound.raw");
  std::atomic<int> pictures_ = 0;
  std::atomic<bool> held_ = false;
  std::unique_ptr<Player> player_;
};

TEST_F(PlayerTest, APausedSeekShowsTheExactFrameAndTheVeryEndTheLast) {
  for (const ClipKind kind : {ClipKind::LongGopAvi, ClipKind::Dvd, ClipKind::Mpv}) {
    SCOPED_TRACE(test::NameOf(kind));
    Open(NumberedClip({.kind = kind}));
    EXPECT_TRUE(ComesToShow(0));
    // The order covers a jump forwards, a single step back, a long way back and a jump forwards
    // again.
    for (const int frame : {37, 36, 2, 48}) {
      player_->Seek(FrameToTime(frame));
      EXPECT_EQ(player_->position(), FrameToTime(frame));
      EXPECT_TRUE(ComesToShow(frame));
    }
    // A seek past the end is cut to the clip's length of 60 frames. No frame starts there, so the
    // last one, 59, is shown.
    player_->Seek(FrameToTime(1000));
    EXPECT_EQ(player_->position(), FrameToTime(60));
    EXPECT_TRUE(ComesToShow(59));
  }
}

TEST_F(PlayerTest, OnlyTheLatestOfManySeeksIsDecoded) {
  held_ = true;
  Open(NumberedClip({}));
  // Frame 0 has arrived and its callback is blocked, so the 41 seeks from 50 down to 10 pile up
  // before the player can serve any of them.
  EXPECT_TRUE(WaitUntil([&] { return pictures_ == 1; }));
  for (int frame = 50; frame >= 10; --frame) player_->Seek(FrameToTime(frame));
  held_ = false;
  // Changing held_ does not wake a waiting thread by itself; without this call the player could
  // stay blocked.
  held_.notify_all();
  EXPECT_TRUE(ComesToShow(10));
  // Once the player is gone no picture can follow, so the count is final: frame 0 and frame 10.
  player_.reset();
  EXPECT_EQ(pictures_, 2);
}

// The device writes into a small pipe, so it plays only as fast as the test listens.
TEST_F(PlayerTest, PlaysEveryFrameAndSampleOfARangeAtThePaceOfTheSound) {
  constexpr int kBlockSize = 4096;
  constexpr Time kPeriod = kSecond / 5;
  // The pipe is closed at the end of the test body, before the fixture destroys the player. A
  // write by the device after that would otherwise end the process.
  std::signal(SIGPIPE, SIG_IGN);
  ASSERT_EQ(mkfifo(recording_.c_str(), S_IRWXU), 0);
  // Without O_NONBLOCK, opening would wait for a writer that comes only later, and reading an
  // empty pipe would stall the loop.
  const os::Descriptor pipe(open(recording_.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_GT(fcntl(pipe.get(), F_SETPIPE_SZ, kBlockSize), 0);
  RecordSound();
  const std::string clip = ClipWithRamp(15, "5");
  Open(clip);
  // A period is one frame at 5 a second, so the range runs from 0.8 to 1.8 seconds and holds the
  // frames 4 to 8.
  player_->SetStopPosition(9 * kPeriod);
  player_->Seek(4 * kPeriod);
  ASSERT_TRUE(ComesToShow(4));
  player_->Run();

  test::Bytes heard;
  const auto listen = [&] {
    uint8_t block[kBlockSize];
    heard.insert(heard.end(), block,
                 block + std::max<ssize_t>(read(pipe.get(), block, kBlockSize), 0));
  };
  std::vector<int> frames = {4};
  EXPECT_TRUE(WaitUntil([&] {
    const Time position = player_->position();
    // Stereo at 48,000 makes 96,000 samples a second, so 19,200 samples heard put the sound one
    // period past the start. The position may differ from that by less than half a period.
    const Time heard_until = 4 * kPeriod + std::ssize(WithoutSilence(heard)) * kSecond / 96'000;
    EXPECT_LT(std::abs(position - heard_until), kPeriod / 2);
    // At the stop position the division gives 9, which lies outside the range; the last frame due
    // is 8.
    const int due = std::min(static_cast<int>(position / kPeriod), 8);
    // Nothing is read until the due frame is on show, so the sound cannot run ahead of a slow
    // picture.
    if (!Shows(due)) return false;
    if (due != frames.back()) frames.push_back(due);
    listen();
    return player_->TakeCompletion();
  }));
  // Completion may be told while sound is still in the pipe, so a few more reads collect the rest;
  // a read that brings nothing just times out.
  for (int i = 0; i < 5; ++i)
    WaitUntil([&, size = heard.size()] { return listen(), heard.size() > size; });

  EXPECT_EQ(frames, (std::vector{4, 5, 6, 7, 8}));
  EXPECT_TRUE(Shows(8));
  EXPECT_EQ(player_->position(), 9 * kPeriod);
  // One period is 48,000 / 5 = 9600 stereo pairs, and the whole range must arrive without a gap or
  // an extra sample.
  EXPECT_TRUE(WithoutSilence(heard) == SoundBetween(clip, 4 * 9600, 9 * 9600));
}

TEST_F(PlayerTest, TheVolumeScalesTheSound) {
  RecordSound();
  const std::string clip = ClipWithRamp(15, "5");
  Open(clip);
  player_->SetStopPosition(kSecond / 10);
  const auto record_at = [&](int volume) {
    player_->SetVolume(volume);
    player_->Seek(0);
    player_->Run();
    EXPECT_TRUE(Completes());
    player_->Stop();
    return WithoutSilence(test::ReadBytes(recording_));
  };
  EXPECT_TRUE(record_at(kSilence).empty());
  const Samples quiet = record_at(-2000);
  // A tenth of a second is 4800 pairs, or 9600 samples. The count holds only because the quiet
  // ramp still has no zero in it.
  ASSERT_EQ(quiet.size(), 9600U);
  // A volume of -2000 leaves a tenth of the amplitude; the tolerance of 1 covers rounding.
  EXPECT_NEAR(quiet.back(), SoundBetween(clip, 0, 4800).back() / 10.0, 1);
}

TEST_F(PlayerTest, PlaysToTheEndWhateverIsMissing) {
  const std::pair<test::ClipRecipe, const char*> cases[] = {
      {{.kind = ClipKind::Mp3, .frames = 8}, "dummy"},
      {{.kind = ClipKind::Wav, .frames = 8}, "none"},
      {{.frames = 8}, "none"},
      {{.frames = 8, .sound = false}, "dummy"},
      {{.frames = 8, .options = "-af atrim=end=0.05"}, "dummy"}};
  for (const auto& [recipe, driver] : cases) {
    SCOPED_TRACE(test::NameOf(recipe.kind) + " on " + driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    Open(NumberedClip(recipe));
    player_->Run();
    EXPECT_TRUE(Completes());
    EXPECT_NEAR(player_->position(), FrameToTime(8), 2 * kFramePeriod);
    EXPECT_EQ(player_->position(), player_->duration());
    // The clips of mere sound must show nothing, while the others, which leave the kind at its
    // default, must end on frame 7 of 0 to 7.
    EXPECT_EQ(Shows(7), recipe.kind == ClipKind::LongGopAvi);
  }
}

TEST_F(PlayerTest, APauseRestsOnTheFrameShownAndASeekWhileRunningPlaysOn) {
  Open(NumberedClip({.frames = 3000}));
  player_->Run();
  ASSERT_TRUE(WaitUntil([&] { return player_->position() > FrameToTime(2); }));
  player_->Pause();
  const Time position = player_->position();
  // The pause has to land on the start of a frame, and that frame must come on show without the
  // position moving again.
  EXPECT_EQ(position % kFramePeriod, 0);
  EXPECT_TRUE(ComesToShow(TimeToFrame(position)));
  EXPECT_EQ(player_->position(), position);

  player_->Run();
  ASSERT_TRUE(WaitUntil([&] { return player_->position() > position; }));
  // Three frames are left from here, 2997 to 2999. Completing without another Run shows that the
  // seek did not stop the playing.
  player_->Seek(FrameToTime(2997));
  EXPECT_TRUE(Completes());
  EXPECT_TRUE(Shows(2999));
}

}  // namespace
}  // namespace media
