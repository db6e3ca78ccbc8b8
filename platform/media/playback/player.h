#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/media/playback/play_clock.h"
#include "platform/media/playback/sound_player.h"
#include "platform/media/stream/media_stream.h"

namespace media {

// Volumes are in hundredths of a decibel.
constexpr int kFullVolume = 0;
constexpr int kSilence = -10'000;

// Plays the picture and the sound of one file together, paced by the sound, or by the time of day
// where there is no sound or no sound device. No call waits for a picture to be decoded. One thread
// gives the commands.
class Player {
 public:
  // Both run on the player's own thread and must not give it commands.
  struct Listener {
    std::function<void()> on_picture;   // picture() has changed.
    std::function<void()> on_complete;  // The stop position was reached, and the player has paused.
  };

  // The player begins paused at the start. A file needs a picture or a sound.
  static HRESULT Open(const std::string& path, bool with_sound, Listener listener,
                      std::unique_ptr<Player>& player);
  ~Player();

  Time duration() const { return duration_; }
  Time frame_period() const { return frame_period_; }

  // Empty for a file with only sound.
  os::Size picture_size() const { return picture_size_; }

  void Run();

  // The position falls back to the start of the frame that stays on show.
  void Pause();

  // Pauses and gives up the sound device.
  void Stop();

  // Of several seeks in quick succession only the latest is certain to be shown. The very end shows
  // the last frame. Both times are kept inside the file.
  void Seek(Time time);
  void SetStopPosition(Time time);
  Time position() const { return clock_.Now(); }

  // Later seeks show the frame that lies this far past their position.
  void SetSeekLead(Time lead) { seek_lead_ = lead; }

  void SetVolume(int volume);
  int volume() const { return volume_; }

  // The frame to show now; null until the first is decoded.
  std::shared_ptr<const Surface> picture() const;

  // True once for each completion, unless a run or a seek has overtaken it.
  bool TakeCompletion();

 private:
  // A run waits for its first picture before the clock goes.
  enum class State { Paused, Starting, Playing };

  Player() = default;

  void Work();
  int64_t FrameAt(Time time) const;
  void ShowFrame(int64_t frame);
  void StartClock();
  void HoldClock();

  Listener listener_;
  std::unique_ptr<VideoStream> video_;  // Only the worker reads it.
  Time duration_ = 0;
  Time frame_period_ = kFramePeriod;
  os::Size picture_size_;
  int volume_ = kFullVolume;
  Time seek_lead_ = 0;
  PlayClock clock_;

  mutable std::mutex picture_mutex_;
  std::shared_ptr<const Surface> picture_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<SoundPlayer> sound_;
  State state_ = State::Paused;
  Time run_start_ = 0;
  Time stop_ = 0;
  Time picture_time_ = 0;
  bool completed_ = false;
  bool closing_ = false;
  std::jthread worker_;
};

}  // namespace media
