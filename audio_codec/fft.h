#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace audio_codec {

// The work tables of one transform length. The first transform fills them and later ones reuse
// them.
struct FftTables {
  size_t length = 0;
  std::vector<std::pair<uint32_t, uint32_t>> swaps;  // the bit reversal
  std::vector<float> twiddles;                       // of the complex stages, one after another
  std::vector<float> rotations;                      // of the real-sequence step
};

enum class FftDirection { Forward, Inverse };

// The Fourier transform of n real values, in place; n is a power of two, at least 2.
//
// Forward leaves the sum of a[j] cos(2 pi j k / n) in a[2k] and that of a[j] sin(2 pi j k / n) in
// a[2k + 1], except that a[1] holds the cosine sum of k = n / 2. Inverse takes this layout and
// gives n / 2 times the values.
void FFT_RealTransform(FftDirection direction, std::span<float> a, FftTables& tables);

}  // namespace audio_codec
