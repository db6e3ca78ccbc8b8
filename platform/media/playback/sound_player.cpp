/*
 * Decodes a stretch of sound on one thread while the device takes it on another, and moves the
 * clock with the blocks taken. Decode adds to `decoded_` and waits on `room_` when enough lies
 * ahead; Fill takes from the front and wakes it. Start calls Stop first, so neither runs while the
 * new stretch is set up.
 */
#include "platform/media/playback/sound_player.h"

#include <cmath>
#include <vector>

#include "platform/media/thread_start.h"

namespace media {
namespace {

constexpr int kRate = SoundDevice::kRate;
constexpr int kChannels = SoundDevice::kChannels;
constexpr int64_t kChunkSamples = 2048;

// Half a second rides out a slow disk.
constexpr size_t kValuesAhead = kRate * kChannels / 2;

// Rounds to the nearest sample: one frame of 333'667 is 1601.6 samples and gives 1602.
int64_t SampleAt(Time time) { return (time * kRate + kSecond / 2) / kSecond; }
Time LengthOf(int64_t samples) { return samples * kSecond / kRate; }

}  // namespace

bool SoundPlayer::Start(Time from, Time to) {
  Stop();
  if (!device_) device_ = SoundDevice::Open(std::bind_front(&SoundPlayer::Fill, this));
  if (!device_) return false;
  {
    const std::scoped_lock lock(mutex_);
    from_ = from;
    to_ = to;
    samples_played_ = 0;
    decoded_.clear();
    all_decoded_ = false;
  }
  if (!StartThread(decoder_, [this](const std::stop_token& stop) { Decode(stop); })) return false;
  device_->SetPaused(false);
  return true;
}

void SoundPlayer::Stop() {
  // The pause ends any Fill in progress. Clearing the thread then requests a stop, which also
  // wakes the wait on `room_`, and joins it.
  if (device_) device_->SetPaused(true);
  decoder_ = {};
}

void SoundPlayer::ReleaseDevice() {
  Stop();
  device_.reset();
}

void SoundPlayer::Decode(const std::stop_token& stop) {
  constexpr size_t kSampleSize = SoundDevice::kFormat.nBlockAlign;
  std::vector<int16_t> chunk(kChunkSamples * kChannels);
  stream_->Seek(from_);
  // Both ends are rounded separately, so stretches that adjoin neither overlap nor leave a gap.
  for (int64_t left = SampleAt(to_) - SampleAt(from_); left > 0;) {
    const std::span bytes(reinterpret_cast<uint8_t*>(chunk.data()),
                          std::min(left, kChunkSamples) * kSampleSize);
    size_t size = 0;
    if (stream_->Read(bytes, size) != S_OK) break;
    const auto samples = static_cast<int64_t>(size / kSampleSize);
    left -= samples;

    std::unique_lock lock(mutex_);
    decoded_.insert(decoded_.end(), chunk.begin(), chunk.begin() + samples * kChannels);
    // Checked after the chunk is added, so the queue can exceed the 48'000 values by up to one
    // chunk.
    room_.wait(lock, stop, [this] { return decoded_.size() < kValuesAhead; });
    if (stop.stop_requested()) return;
  }
  const std::scoped_lock lock(mutex_);
  all_decoded_ = true;
}

void SoundPlayer::Fill(std::span<int16_t> block) {
  const std::scoped_lock lock(mutex_);
  // When decoding falls behind, the clock and with it the picture wait for the sound.
  if (decoded_.size() < block.size() && !all_decoded_) return;

  // At the end fewer values than a block may be left; the rest of the block stays silent.
  const auto end = decoded_.begin() + std::min(std::ssize(block), std::ssize(decoded_));
  std::transform(decoded_.begin(), end, block.begin(), [gain = gain_.load()](int16_t value) {
    return static_cast<int16_t>(std::lrint(gain * static_cast<float>(value)));
  });
  decoded_.erase(decoded_.begin(), end);
  room_.notify_one();

  // The device asks for a block as it begins to play the one before.
  const int64_t samples = std::ssize(block) / kChannels;
  // With blocks of 1024 samples, the first call allows the clock only up to `from_`, and the
  // second up to 213'333 later. Silence after the end counts too, so the clock still reaches
  // `to_`.
  clock_.Advance(std::min(from_ + LengthOf(samples_played_ - samples), to_),
                 std::min(from_ + LengthOf(samples_played_), to_));
  samples_played_ += samples;
}

}  // namespace media
