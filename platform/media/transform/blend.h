#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/media/surface.h"
#include "platform/os/packed_dib.h"

// The row operations that the transforms are made of.
namespace media {

// A weight is the second picture's share, from 0 to kFullWeight.
constexpr int kFullWeight = 256;

inline uint16_t ToWeight(double share) {
  return static_cast<uint16_t>(std::lround(std::clamp(share, 0.0, 1.0) * kFullWeight));
}

// The sum stays within 16 bits, which lets the compiler mix many bytes at once.
constexpr uint8_t Mix(uint8_t first, uint8_t second, uint16_t weight) {
  return static_cast<uint16_t>(first * (kFullWeight - weight) + second * weight + kFullWeight / 2) /
         kFullWeight;
}

inline void CopyDots(const uint8_t* from, int from_x, uint8_t* to, int to_x, int count) {
  std::memcpy(to + to_x * os::kBytesPerDot, from + from_x * os::kBytesPerDot,
              count * os::kBytesPerDot);
}

// The pictures of one step of a transform. They are distinct and of one size.
struct Pictures {
  const Surface& first;
  const Surface& second;
  Surface& output;

  int width() const { return output.width(); }
  int height() const { return output.height(); }

  // Fills the dots from `left` up to `right` of one output row.
  void BlendRun(int y, int left, int right, uint16_t weight) const;
};

}  // namespace media
