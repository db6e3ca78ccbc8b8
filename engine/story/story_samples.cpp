/*
 * Supplies one output with picture and sound. Frames are rendered in number order and sound blocks
 * are mixed, both under one lock that message handling, progress and the preview hand-over also
 * take. The frame count ties these together: it names the next frame, gives its times and measures
 * progress, and it advances only when a frame was filled.
 */
#include "engine/story/story_samples.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

using media::Time;

constexpr std::chrono::milliseconds kWaitAtAudioEnd{50};

}  // namespace

bool StorySamples::CreateSurfaces(os::Size size) {
  if (preview_) {
    latest_frame_ = CreateRgb24Surface(size.width, size.height);
    shown_frame_ = CreateRgb24Surface(size.width, size.height);
    if (!latest_frame_ || !shown_frame_) return false;
  }
  return renderer_.CreateSurfaces(size);
}

FillResult StorySamples::FillVideoSample(std::span<uint8_t> buffer, int, int, int, Time& start,
                                         Time& stop) {
  const std::scoped_lock lock(lock_);
  const FillResult result = renderer_.RenderVideoFrame(frame_count_, buffer);
  if (result != FillResult::Filled) return result;
  if (preview_ && frame_count_ % 2 == 1) {
    BltWholeSurface(renderer_.picture(), *latest_frame_);
    latest_is_new_ = true;
  }
  // Both times come from the frame number, so rounding does not add up and one frame's stop is the
  // next one's start.
  start = story_.FrameToTime(frame_count_);
  stop = story_.FrameToTime(++frame_count_);
  return result;
}

FillResult StorySamples::FillAudioSample(std::span<uint8_t> buffer, size_t& filled, Time& start,
                                         Time& stop) {
  const std::scoped_lock lock(lock_);
  const FillResult result = mixer_.MixAudio(buffer, filled, start, stop);
  if (result == FillResult::End) std::this_thread::sleep_for(kWaitAtAudioEnd);
  return result;
}

bool StorySamples::Pump(OutputProgress& progress) {
  const std::scoped_lock lock(lock_);
  return progress.Pump();
}

int StorySamples::PercentDone() {
  const std::scoped_lock lock(lock_);
  const Time length = story_.GetTrackLength(Track::Video);
  // Uses the start of the last filled frame: of 200 frames, 101 filled give about 50.
  return length > 0
             ? static_cast<int>(story_.FrameToTime(std::max(frame_count_ - 1, 0)) * 100 / length)
             : 0;
}

void StorySamples::ShowPreview() {
  {
    const std::scoped_lock lock(lock_);
    // Without a preview the flag is never set, so this return also keeps the null pointer from
    // being used. The swap needs the lock; showing the picture does not.
    if (!std::exchange(latest_is_new_, false)) return;
    std::swap(latest_frame_, shown_frame_);
  }
  preview_->ShowFrame(*shown_frame_);
}

}  // namespace engine
