#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/media/playback/play_clock.h"
#include "platform/media/playback/sound_device.h"
#include "platform/media/stream/media_stream.h"

namespace media {

// Plays a stretch of a sound and moves the clock along with what is heard. Where the sound ends or
// cannot be read, silence keeps the clock going. One thread at a time starts and stops it.
class SoundPlayer {
 public:
  // The stream gives the device's format.
  SoundPlayer(std::unique_ptr<AudioStream> stream, PlayClock& clock)
      : stream_(std::move(stream)), clock_(clock) {}
  ~SoundPlayer() { ReleaseDevice(); }

  // False when there is no sound device.
  bool Start(Time from, Time to);
  void Stop();

  // Stops, and leaves the device alone until the next start.
  void ReleaseDevice();

  // 1 is the sound as it is. Any thread may set it; it is heard at once.
  void SetGain(float gain) { gain_ = gain; }

 private:
  void Decode(const std::stop_token& stop);
  void Fill(std::span<int16_t> block);

  std::unique_ptr<AudioStream> stream_;
  PlayClock& clock_;
  std::atomic<float> gain_ = 1;
  std::unique_ptr<SoundDevice> device_;

  std::mutex mutex_;
  std::condition_variable_any room_;
  Time from_ = 0;
  Time to_ = 0;
  int64_t samples_played_ = 0;
  std::deque<int16_t> decoded_;
  bool all_decoded_ = false;
  std::jthread decoder_;
};

}  // namespace media
