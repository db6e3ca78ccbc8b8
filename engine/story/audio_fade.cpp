/*
 * Fades a block of samples at the ends of the item it belongs to. One template serves both ramps:
 * it walks forward for the fade in and backward for the fade out, so gain is counted from the
 * silent end.
 */
#include "engine/story/audio_fade.h"

#include <algorithm>

namespace engine {
namespace {

using media::kSecond;
using media::Time;

// One ramp, seen from the end of the item where it is silent; `sample` runs away from that end and
// begins `distance` from it.
template <class Iterator>
void Ramp(Iterator sample, int64_t frames, int rate, Time fade, Time distance) {
  if (fade <= distance) return;
  const int64_t count = std::min(SampleFramesIn(fade - distance, rate), frames);
  const int64_t first = (distance * rate + kSecond / 2) / kSecond;
  // For a fade of 1 s at 44100, a block that begins 0.5 s in has `first` 22050 and starts at gain
  // 0.5.
  const double step = static_cast<double>(kSecond) / (static_cast<double>(fade) * rate);
  for (int64_t frame = 0; frame < count; ++frame) {
    const double gain = std::min(static_cast<double>(first + frame) * step, 1.0);
    for (int channel = 0; channel < kOutputChannels; ++channel, ++sample) {
      *sample = static_cast<int16_t>(*sample * gain);
    }
  }
}

}  // namespace

int64_t SampleFramesIn(Time time, int rate) {
  // At 44100, 3 ms is 529.2 bytes, taken as 529 and so as 133 frames.
  const int64_t bytes = (time * rate * kSampleFrameBytes + kSecond / 2) / kSecond;
  return (bytes + kSampleFrameBytes - 1) / kSampleFrameBytes;
}

void ApplyAudioFade(std::span<int16_t> block, int rate, Fades fades, Time start, Time end) {
  if (fades.in + fades.out > fades.span) {
    fades.in = fades.span / 2;
    // The remainder, so that an odd span is still covered in full.
    fades.out = fades.span - fades.in;
  }
  const int64_t frames = std::ssize(block) / kOutputChannels;
  Ramp(block.begin(), frames, rate, fades.in, start);
  Ramp(block.rbegin(), frames, rate, fades.out, fades.span - end);
}

}  // namespace engine
