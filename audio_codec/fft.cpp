/*
 * Converts real sequences to their spectrum and back, in place and in single precision. Forward
 * reorders the points by bit reversal, runs a radix-2 or radix-4 first stage and then radix-4
 * joins, and last separates the real spectrum from the half-length complex one. Inverse undoes
 * that separation first, then runs the forward complex transform between two conjugations. The
 * caller's FftTables carry the swaps and factors, and are rebuilt whenever the length differs from
 * that of the previous call.
 */
#include "audio_codec/fft.h"

#include <bit>
#include <cmath>
#include <numbers>

// The n real values are taken as n / 2 complex points, transformed by radix-4 decimation in time,
// and then untangled into the spectrum of the real sequence.
namespace audio_codec {
namespace {

// Plain arithmetic: std::complex multiplies through a library call that guards against infinities.
struct Point {
  float re, im;

  Point operator+(Point b) const { return {re + b.re, im + b.im}; }
  Point operator-(Point b) const { return {re - b.re, im - b.im}; }
  Point operator*(Point b) const { return {re * b.re - im * b.im, re * b.im + im * b.re}; }
  Point Half() const { return {re / 2, im / 2}; }
  Point Conjugate() const { return {re, -im}; }
  Point TimesI() const { return {-im, re}; }
};

Point At(const float* a, size_t index) { return {a[2 * index], a[2 * index + 1]}; }

void Put(float* a, size_t index, Point point) {
  a[2 * index] = point.re;
  a[2 * index + 1] = point.im;
}

// Each factor gets its own double-precision angle, so rounding errors do not add up along the
// table. The positive sine fixes the sign of the forward exponent.
void AppendTurn(std::vector<float>& table, size_t numerator, size_t denominator) {
  const double angle = 2 * std::numbers::pi * numerator / denominator;
  table.push_back(static_cast<float>(std::cos(angle)));
  table.push_back(static_cast<float>(std::sin(angle)));
}

// The length of the transforms that the first stage makes, so that radix 4 can do the rest.
size_t FirstStageLength(size_t points) {
  if (points == 1) return 1;
  // An odd power of two needs one factor of 2: 8 points start as pairs, and one radix-4 join gives
  // 2 * 4 = 8. An even power such as 16 starts as fours.
  return std::countr_zero(points) % 2 == 1 ? 2 : 4;
}

void FFT_MakeTwiddles(size_t length, FftTables& tables) {
  tables = {};
  const size_t points = length / 2;
  for (uint32_t i = 0; i < points; ++i) {
    uint32_t reversed = 0;
    for (size_t bit = 1; bit < points; bit *= 2) reversed = 2 * reversed + ((i & bit) != 0);
    // Lists each exchange once, since a second swap would undo the first, and skips points that
    // stay in place. For 8 points the pairs are 1 with 4 and 3 with 6.
    if (i < reversed) tables.swaps.emplace_back(i, reversed);
  }
  // Each stage gets three runs of `quarter` factors, for the first, second and third power.
  // FFT_MiddleStages steps through the same quarters, so the two loops must change together.
  for (size_t quarter = FirstStageLength(points); quarter < points; quarter *= 4) {
    for (size_t power = 1; power <= 3; ++power) {
      for (size_t k = 0; k < quarter; ++k) AppendTurn(tables.twiddles, power * k, 4 * quarter);
    }
  }
  for (size_t k = 0; k < points / 2; ++k) AppendTurn(tables.rotations, k, length);
  // Set last: if an allocation throws before this, the length is still 0 and the next call builds
  // the tables again.
  tables.length = length;
}

void FFT_BitReverse(float* a, const FftTables& tables) {
  for (const auto& [i, j] : tables.swaps) {
    const Point first = At(a, i);
    Put(a, i, At(a, j));
    Put(a, j, first);
  }
}

struct Quad {
  Point p0, p1, p2, p3;
};

Quad Butterfly(Point x0, Point x1, Point x2, Point x3) {
  const Point even_sum = x0 + x2, even_difference = x0 - x2;
  const Point odd_sum = x1 + x3, odd_difference = (x1 - x3).TimesI();
  return {even_sum + odd_sum, even_difference + odd_difference, even_sum - odd_sum,
          even_difference - odd_difference};
}

void FFT_FirstStage(float* a, size_t points) {
  if (FirstStageLength(points) == 2) {
    for (size_t i = 0; i < points; i += 2) {
      const Point x0 = At(a, i), x1 = At(a, i + 1);
      Put(a, i, x0 + x1);
      Put(a, i + 1, x0 - x1);
    }
    return;
  }
  for (size_t i = 0; i + 4 <= points; i += 4) {
    const Quad out = Butterfly(At(a, i), At(a, i + 2), At(a, i + 1), At(a, i + 3));
    Put(a, i, out.p0);
    Put(a, i + 1, out.p1);
    Put(a, i + 2, out.p2);
    Put(a, i + 3, out.p3);
  }
}

// Joins four transforms of `quarter` points. Bit reversal leaves the middle two exchanged.
void JoinQuarters(float* __restrict q0, float* __restrict q1, float* __restrict q2,
                  float* __restrict q3, const float* __restrict twiddles, size_t quarter) {
  for (size_t k = 0; k < quarter; ++k) {
    const Quad out =
        Butterfly(At(q0, k), At(q2, k) * At(twiddles, k), At(q1, k) * At(twiddles, quarter + k),
                  At(q3, k) * At(twiddles, 2 * quarter + k));
    Put(q0, k, out.p0);
    Put(q1, k, out.p1);
    Put(q2, k, out.p2);
    Put(q3, k, out.p3);
  }
}

void FFT_MiddleStages(float* a, size_t points, const float* twiddles) {
  for (size_t quarter = FirstStageLength(points); quarter < points; quarter *= 4) {
    const size_t stride = 2 * quarter;
    for (float* q = a; q < a + 2 * points; q += 4 * stride) {
      JoinQuarters(q, q + stride, q + 2 * stride, q + 3 * stride, twiddles, quarter);
    }
    // `stride` counts floats, two to a point, so the three runs of this stage take 3 * stride
    // entries.
    twiddles += 3 * stride;
  }
}

void FFT_ComplexForward(float* a, size_t points, const FftTables& tables) {
  FFT_BitReverse(a, tables);
  FFT_FirstStage(a, points);
  FFT_MiddleStages(a, points, tables.twiddles.data());
}

void FFT_ComplexInverse(float* a, size_t points, const FftTables& tables) {
  const auto conjugate = [&] {
    for (size_t i = 0; i < points; ++i) Put(a, i, At(a, i).Conjugate());
  };
  // Conjugating before and after reverses the sign of the exponent, so one set of twiddles serves
  // both directions.
  conjugate();
  FFT_ComplexForward(a, points, tables);
  conjugate();
}

// Splits each pair of mirrored points into a symmetric and an antisymmetric half, turns the second
// and joins them again. Both directions of the real-sequence step have this form.
template <typename Turn>
void MixMirroredPoints(float* a, size_t points, const FftTables& tables, Turn turn) {
  // The middle point, k = points / 2, is left out because the step would map it onto itself. Point
  // 0 has no mirror in the array, so the callers treat it separately.
  for (size_t k = 1; k < points / 2; ++k) {
    const Point low = At(a, k), high = At(a, points - k).Conjugate();
    const Point even = (low + high).Half();
    const Point odd = (low - high).Half() * turn(At(tables.rotations.data(), k).TimesI());
    Put(a, k, even - odd);
    Put(a, points - k, (even + odd).Conjugate());
  }
}

void FFT_RealPostForward(float* a, size_t points, const FftTables& tables) {
  MixMirroredPoints(a, points, tables, [](Point rotation) { return rotation; });
  // Point 0 holds the sums of the even-indexed and of the odd-indexed values. Adding them gives
  // the cosine sum of k = 0, subtracting them that of k = n / 2.
  Put(a, 0, {a[0] + a[1], a[0] - a[1]});
}

void FFT_RealPreInverse(float* a, size_t points, const FftTables& tables) {
  // For n = 2, Forward turns 3, 1 into 4, 2. Half the sum and half the difference give 3, 1 again,
  // which is n / 2 = 1 times the input.
  Put(a, 0, Point{a[0] + a[1], a[0] - a[1]}.Half());
  MixMirroredPoints(a, points, tables, [](Point rotation) { return rotation.Conjugate(); });
}

}  // namespace

void FFT_RealTransform(FftDirection direction, std::span<float> a, FftTables& tables) {
  if (tables.length != a.size()) FFT_MakeTwiddles(a.size(), tables);
  const size_t points = a.size() / 2;
  if (direction == FftDirection::Forward) {
    FFT_ComplexForward(a.data(), points, tables);
    FFT_RealPostForward(a.data(), points, tables);
  } else {
    FFT_RealPreInverse(a.data(), points, tables);
    FFT_ComplexInverse(a.data(), points, tables);
  }
}

}  // namespace audio_codec
