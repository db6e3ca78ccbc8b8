#pragma once

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

// The fast cosine transforms at the heart of both filter banks. They work on four time slots at
// once, which keeps every step a plain vector operation with no shuffling.
namespace audio_codec {

constexpr int kLanes = 4;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

inline Lanes LoadLanes(const float* values) {
  Lanes lanes;
  std::memcpy(&lanes, values, sizeof lanes);
  return lanes;
}

inline void StoreLanes(Lanes lanes, float* values) { std::memcpy(values, &lanes, sizeof lanes); }

// 1 / (2 cos((2k + 1) pi / 2N)), which turns the odd outputs of a transform into one of half size.
template <size_t N>
inline const std::array<float, N / 2> kHalfSecants = [] {
  std::array<float, N / 2> factors;
  for (size_t k = 0; k < N / 2; ++k) {
    factors[k] = static_cast<float>(0.5 / std::cos((2 * k + 1) * std::numbers::pi / (2 * N)));
  }
  return factors;
}();

// In place: out[m] = sum over k of in[k] cos(m (2k + 1) pi / 2N).
template <size_t N>
inline void Dct2(std::array<Lanes, N>& x) {
  if constexpr (N > 1) {
    std::array<Lanes, N / 2> even, odd;
    for (size_t k = 0; k < N / 2; ++k) {
      even[k] = x[k] + x[N - 1 - k];
      odd[k] = (x[k] - x[N - 1 - k]) * kHalfSecants<N>[k];
    }
    Dct2(even);
    Dct2(odd);
    for (size_t m = 0; m < N / 2; ++m) {
      x[2 * m] = even[m];
      x[2 * m + 1] = m + 1 < N / 2 ? odd[m] + odd[m + 1] : odd[m];
    }
  }
}

// The transpose of Dct2: out[k] = sum over m of in[m] cos(m (2k + 1) pi / 2N).
template <size_t N>
inline void Dct3(std::array<Lanes, N>& x) {
  if constexpr (N > 1) {
    std::array<Lanes, N / 2> even, odd;
    for (size_t m = 0; m < N / 2; ++m) {
      even[m] = x[2 * m];
      odd[m] = m > 0 ? x[2 * m + 1] + x[2 * m - 1] : x[1];
    }
    Dct3(even);
    Dct3(odd);
    for (size_t k = 0; k < N / 2; ++k) {
      const Lanes scaled = odd[k] * kHalfSecants<N>[k];
      x[k] = even[k] + scaled;
      x[N - 1 - k] = even[k] - scaled;
    }
  }
}

}  // namespace audio_codec
