#pragma once

namespace audio_codec {

// To the nearest integer, ties to even, for magnitudes below 2^22. Adding the constant pushes the
// fraction out of the mantissa; unlike std::nearbyint this vectorises on every processor.
inline float RoundToNearest(float value) {
  constexpr float kShift = 3 << 22;
  return value + kShift - kShift;
}

}  // namespace audio_codec
