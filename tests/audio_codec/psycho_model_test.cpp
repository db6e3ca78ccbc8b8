/*
 * Tests the real FFT against directly computed sums, the threshold in quiet against known values,
 * and the ratios that the psychoacoustic model gives for a tone, noise and silence. SettledRatios
 * feeds one model frame by frame and is the source of those ratios.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/audio_codec/sound.h"

namespace audio_codec {
namespace {

// Returns the ratios of the last frame only; the earlier ones let the model's memory of past
// frames settle. The sample count must be a multiple of the frame length, since each pass copies a
// full frame.
PerSubband<float> SettledRatios(const Samples& samples) {
  const auto model = MPA_PsychoInit({});
  PerSubband<float> ratios{};
  for (size_t start = 0; start < samples.size(); start += kSamplesPerFrame) {
    ChannelPcm pcm;
    std::copy_n(&samples[start], pcm.size(), pcm.begin());
    ratios = MPA_PsychoAnalyze(pcm, 1, *model);
  }
  return ratios;
}

TEST(Fft, MatchesTheDefiningSumsAndInverts) {
  FftTables tables;
  for (const size_t n : {2, 4, 8, 16, 32, 512, 1024}) {
    const Samples input = Noise(n, 100);
    std::vector<float> a(input.begin(), input.end());
    FFT_RealTransform(FftDirection::Forward, a, tables);
    for (size_t k = 0; k <= n / 2; ++k) {
      double cosines = 0, sines = 0;
      for (size_t j = 0; j < n; ++j) {
        cosines += input[j] * std::cos(2 * std::numbers::pi * j * k / n);
        sines += input[j] * std::sin(2 * std::numbers::pi * j * k / n);
      }
      // The result is packed: a[0] holds the sum for k = 0, a[1] the one for k = n / 2, and the
      // others are cosine and sine pairs from a[2] on. The sine sums at both ends are zero and
      // have no place of their own.
      ASSERT_NEAR(a[k == n / 2 ? 1 : 2 * k], cosines, 0.01) << n << " " << k;
      ASSERT_NEAR(k == 0 || k == n / 2 ? 0 : a[2 * k + 1], sines, 0.01) << n << " " << k;
    }
    FFT_RealTransform(FftDirection::Inverse, a, tables);
    // The inverse does not scale, so the values come back n / 2 times too large.
    for (size_t j = 0; j < n; ++j) ASSERT_NEAR(a[j] * 2 / n, input[j], 0.001) << n << " " << j;
  }
}

TEST(PsychoModel, ThresholdInQuietMeetsItsFixedPoints) {
  constexpr struct {
    float at_line_0;
    int first_inaudible;
  } kByRate[] = {{488357088.0f, 464}, {247592464.0f, 428}, {10156347392.0f, 480}};
  for (int index = 0; index < 3; ++index) {
    const auto model = MPA_PsychoInit({.sampling_index = index});
    const PerLine<float>& threshold = model->tables.quiet_threshold;
    const auto [at_line_0, first_inaudible] = kByRate[index];
    // Compares quotients, as the thresholds run from thousands to more than 10^13 and no fixed
    // tolerance would suit both.
    EXPECT_NEAR(threshold[0] / at_line_0, 1, 0.005);
    EXPECT_NEAR(std::ranges::min(threshold), 4850, 20);
    EXPECT_NEAR(threshold[first_inaudible] / 60776765194240.0f, 1, 0.001);
    EXPECT_LT(threshold[first_inaudible - 1], threshold[first_inaudible]);
    // The last partition takes whatever lines are left; a third of a Bark is at most 74 up there.
    EXPECT_LE(kSpectralLines - model->tables.first_line[kPartitions - 1], 74);
  }
}

TEST(PsychoModel, TonesNeedMoreMarginThanNoiseAndSilenceNone) {
  const PerSubband<float> tone = SettledRatios(Tone(44100, 1, 4 * 1152));
  // At 44100 Hz a subband is about 689 Hz wide, so 1000 Hz falls into subband 1, while subband 10
  // begins near 6.9 kHz.
  EXPECT_GT(tone[1], 24);
  EXPECT_LT(tone[10], -10);

  const PerSubband<float> noise = SettledRatios(Noise(4 * 1152, 16000));
  for (int subband = 6; subband < 18; ++subband) EXPECT_NEAR(noise[subband], 7, 3) << subband;
  EXPECT_LT(noise[30], -10);

  // Zero energy has to give exactly minus infinity. EXPECT_NEAR could not check that, because the
  // difference of two infinities is not a number.
  for (const float ratio : SettledRatios(Samples(1152))) EXPECT_EQ(ratio, -INFINITY);
}

}  // namespace
}  // namespace audio_codec
