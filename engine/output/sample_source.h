#pragma once

#include <cstdint>
#include <span>

#include "platform/media/media_time.h"

namespace engine {

enum class FillResult { Failed = -1, End = 0, Filled = 1 };

// Where an output's frames and sound come from. The two fills are called on two streaming threads,
// at the same time.
class SampleSource {
 public:
  virtual ~SampleSource() = default;

  // The next frame as bottom-up rows of 24-bit dots.
  virtual FillResult FillVideoSample(std::span<uint8_t> buffer, int width, int height, int row_size,
                                     media::Time& start, media::Time& stop) = 0;

  // The next block of sound in the output's format; it may be shorter than the buffer.
  virtual FillResult FillAudioSample(std::span<uint8_t> buffer, size_t& filled, media::Time& start,
                                     media::Time& stop) = 0;
};

}  // namespace engine
