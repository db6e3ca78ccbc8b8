/*
 * Mixes part of a row byte by byte, for transforms whose weight is constant along a run.
 */
#include "platform/media/transform/blend.h"

namespace media {

void Pictures::BlendRun(int y, int left, int right, uint16_t weight) const {
  const uint8_t* from_first = first.Row(y);
  const uint8_t* from_second = second.Row(y);
  uint8_t* to = output.Row(y);
  // At both ends of the range Mix would return one picture's bytes unchanged, so a copy gives the
  // same result.
  if (weight == 0 || weight == kFullWeight) {
    CopyDots(weight == 0 ? from_first : from_second, left, to, left, right - left);
    return;
  }
  for (int i = left * os::kBytesPerDot; i < right * os::kBytesPerDot; ++i) {
    to[i] = Mix(from_first[i], from_second[i], weight);
  }
}

}  // namespace media
