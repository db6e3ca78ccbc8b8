#pragma once

#include <cstdint>
#include <span>

#include "platform/media/media_time.h"

// Arithmetic on the sound of an output: interleaved 16-bit stereo at `rate`.
namespace engine {

constexpr int kOutputChannels = 2;
constexpr int kSampleFrameBytes = kOutputChannels * sizeof(int16_t);

// The sample frames that `time` takes: to the nearest byte, and then up to a whole frame.
int64_t SampleFramesIn(media::Time time, int rate);

struct Fades {
  media::Time in = 0;
  media::Time out = 0;
  media::Time span = 0;  // Of the item; fades that together are longer get half of it each.
};

// `start` and `end` are the block's offsets within the item. The ramps are straight and reach
// silence at the item's first and last sample.
void ApplyAudioFade(std::span<int16_t> block, int rate, Fades fades, media::Time start,
                    media::Time end);

}  // namespace engine
