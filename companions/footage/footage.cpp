/*
 * Feeds drawn pictures and ready-made sound to an output graph, which asks for them one sample at
 * a time. Pictures and sound advance through separate counters that are not rewound, so a Footage
 * serves a single run. RunToEnd drives the graph by polling it until it leaves the Running state.
 */
#include "companions/footage/footage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace companions {

using engine::FillResult;
using media::Time;

Footage::Footage(int frames, Time frame_period, DrawFrame draw, Sound sound)
    : frames_(frames),
      frame_period_(frame_period),
      draw_(std::move(draw)),
      sound_(std::move(sound)) {}

FillResult Footage::FillVideoSample(std::span<uint8_t> buffer, int, int, int, Time& start,
                                    Time& stop) {
  if (next_frame_ == frames_) return FillResult::End;
  const os::PackedDib picture = draw_(next_frame_);
  // The picture must fill the buffer exactly. On a mismatch the counter stays where it is.
  if (picture.bits().size() != buffer.size()) return FillResult::Failed;
  std::ranges::copy(picture.bits(), buffer.begin());
  start = next_frame_ * frame_period_;
  // Both times come from the frame number, so each stop equals the next start and no rounding adds
  // up.
  stop = ++next_frame_ * frame_period_;
  return FillResult::Filled;
}

FillResult Footage::FillAudioSample(std::span<uint8_t> buffer, size_t& filled, Time& start,
                                    Time& stop) {
  const auto now = [this] {
    // Two values make one stereo moment, so a next_sample_ of 88200 is one second.
    return static_cast<Time>(next_sample_ / 2) * media::kSecond / kSoundRate;
  };
  const size_t count = std::min(buffer.size() / sizeof(int16_t), sound_.size() - next_sample_);
  // This also keeps the indexing below from running past the end of the sound.
  if (count == 0) return FillResult::End;
  filled = count * sizeof(int16_t);
  std::memcpy(buffer.data(), &sound_[next_sample_], filled);
  start = now();
  next_sample_ += count;
  stop = now();
  return FillResult::Filled;
}

bool RunToEnd(engine::COutputGraphBuilder& builder) {
  if (!builder.Run()) return false;
  engine::GraphState state = engine::GraphState::Running;
  while (state == engine::GraphState::Running) state = builder.Poll();
  // Reached after a failed run as well, but not when Run itself returned false.
  builder.Stop();
  return state == engine::GraphState::Complete;
}

}  // namespace companions
