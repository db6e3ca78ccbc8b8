/*
 * Picks scale factors for one sub-band of one channel in two steps that share a SubbandCoding.
 * MPA_ScaleFactors writes an index for each part; MPA_ChooseScfsi must run after it, since it
 * replaces those indices with the merged choice and sets scfsi to match.
 */
#include "audio_codec/scale_factors.h"

#include <algorithm>
#include <cmath>

namespace audio_codec {
namespace {

// Table C.4, by the classes of the two differences. Each hex digit names the part whose scale
// factor a part takes; 4 is the larger of the first and the third.
constexpr int kPatterns[5][5] = {
    {0x123, 0x122, 0x122, 0x133, 0x123}, {0x113, 0x111, 0x111, 0x444, 0x113},
    {0x111, 0x111, 0x111, 0x333, 0x113}, {0x222, 0x222, 0x222, 0x333, 0x123},
    {0x123, 0x122, 0x122, 0x133, 0x123},
};

// From 0 to 4: at most -3, -2 or -1, 0, 1 or 2, at least 3.
int DifferenceClass(int difference) {
  return (difference > -3) + (difference >= 0) + (difference > 0) + (difference >= 3);
}

// Halving strides find the last factor that covers the peak: 0.6 takes strides 4 and 1, so index 5
// (about 0.63). Silence takes them all and reaches 63, hence the cap.
uint8_t ScaleIndexFor(float peak) {
  int index = 0;
  for (int stride = 32; stride > 0; stride /= 2) {
    index += kScaleFactors[index + stride] >= peak ? stride : 0;
  }
  return static_cast<uint8_t>(std::min(index, kNoScaleFactor - 1));
}

}  // namespace

void MPA_ScaleFactors(const SubbandSamples::value_type& samples, SubbandCoding& coding) {
  for (int part = 0; part < kParts; ++part) {
    float peak = 0;
    for (int slot = 0; slot < kSlotsPerPart; ++slot) {
      peak = std::max(peak, std::abs(samples[part * kSlotsPerPart + slot]));
    }
    coding.scale_index[part] = ScaleIndexFor(peak);
  }
}

void MPA_ChooseScfsi(SubbandCoding& coding) {
  const auto [first, second, third] = coding.scale_index;
  // Indices 10, 12, 20 fall in classes 1 and 0, giving 0x113: they become 10, 10, 20 with
  // FirstTwoShared.
  const int pattern = kPatterns[DifferenceClass(first - second)][DifferenceClass(second - third)];
  const int digits[] = {pattern >> 8, pattern >> 4 & 0xF, pattern & 0xF};
  const uint8_t sources[] = {first, second, third, std::min(first, third)};
  for (int part = 0; part < kParts; ++part) coding.scale_index[part] = sources[digits[part] - 1];

  if (digits[0] == digits[1]) {
    coding.scfsi = digits[1] == digits[2] ? Scfsi::AllShared : Scfsi::FirstTwoShared;
  } else {
    coding.scfsi = digits[1] == digits[2] ? Scfsi::LastTwoShared : Scfsi::Separate;
  }
}

}  // namespace audio_codec
