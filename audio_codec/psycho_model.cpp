/*
 * Estimates for each sub-band how far the signal exceeds the noise it can hide. MPA_PsychoAnalyze
 * cuts a frame into two blocks; each is transformed, compared with a prediction from the two
 * spectra before it, turned into a threshold per line and reduced to one ratio per sub-band. Tonal
 * sound is predictable and hides less noise, which is why the prediction error is spread along
 * with the energy. The samples and spectra kept per channel move on with each block, so a frame
 * must be analysed exactly once for its channel.
 */
#include "audio_codec/psycho_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "audio_codec/try_make.h"

namespace audio_codec {
namespace {

constexpr int kBlockAdvance = kSamplesPerFrame / 2;
constexpr int kLinesPerSubband = (kSpectralLines - 1) / kSubbands;

// Below this sub-band one sub-band spans several critical bands, so its weakest threshold decides.
constexpr int kFirstNarrowSubband = 13;

// Turns natural logarithms into decimal ones: 10 * kLog10E * log(x) is x in decibels.
constexpr float kLog10E = std::numbers::log10e_v<float>;

struct LineEnergies {
  PerLine<float> total;
  PerLine<float> unpredicted;  // weighted by how badly the line was predicted, 0 to 1
};

// The spectrum as pairs of real and imaginary part.
using Bins = std::array<float, 2 * kSpectralLines>;

Bins TransformNextBlock(const int16_t* fresh, PsychoModel::Channel& channel, PsychoModel& model) {
  auto& samples = channel.samples;
  std::copy_n(fresh, kBlockAdvance, std::shift_left(samples.begin(), samples.end(), kBlockAdvance));

  Bins bins;
  // The block is the oldest 1024 of the 1056 samples; the newest 32 wait for the next block.
  for (int i = 0; i < kPsychoBlock; ++i) bins[i] = samples[i] * model.tables.window[i];
  FFT_RealTransform(FftDirection::Forward, std::span(bins).first(kPsychoBlock), model.fft);

  // The two outer lines are real, and only their magnitudes count.
  bins[kPsychoBlock] = std::abs(bins[1]);
  bins[0] = std::abs(bins[0]);
  bins[1] = bins[kPsychoBlock + 1] = 0;
  return bins;
}

// Compares each line with its straight continuation in magnitude and phase.
LineEnergies CompareWithPrediction(const Bins& bins, PsychoModel::Channel& channel) {
  PsychoModel::Spectrum& last = channel.last;
  PsychoModel::Spectrum& before = channel.before_last;
  LineEnergies energies;
  for (int k = 0; k < kSpectralLines; ++k) {
    const float re = bins[2 * k], im = bins[2 * k + 1];
    const float energy = re * re + im * im;
    const float magnitude = std::sqrt(energy);

    // Twice the last value less the one before: magnitudes 3 and 4 lead to 5, phases of 10 and 30
    // degrees to 50. The double-angle formulas give that phase without trigonometric calls.
    const float expected = 2 * last.magnitude[k] - before.magnitude[k];
    const float twice_cosine = last.cosine[k] * last.cosine[k] - last.sine[k] * last.sine[k];
    const float twice_sine = 2 * last.cosine[k] * last.sine[k];
    const float miss_re =
        re - expected * (twice_cosine * before.cosine[k] + twice_sine * before.sine[k]);
    const float miss_im =
        im - expected * (twice_sine * before.cosine[k] - twice_cosine * before.sine[k]);
    // The miss cannot exceed this sum, which keeps the weight within 0 to 1. A falling magnitude
    // can make the expected one negative, hence the absolute value.
    const float reach = magnitude + std::abs(expected);
    const float miss = std::sqrt(miss_re * miss_re + miss_im * miss_im);
    energies.total[k] = energy;
    energies.unpredicted[k] = energy * (miss / (reach > 0 ? reach : 1));

    // Must come before the update of `last`, whose old values it saves.
    before.magnitude[k] = last.magnitude[k];
    before.cosine[k] = last.cosine[k];
    before.sine[k] = last.sine[k];
    const float inverse = 1 / (magnitude > 0 ? magnitude : 1);
    last.magnitude[k] = magnitude;
    last.cosine[k] = magnitude > 0 ? re * inverse : 1;
    last.sine[k] = im * inverse;
  }
  return energies;
}

PerPartition<float> GroupAndSpread(const PerLine<float>& lines, const PsychoTables& tables) {
  PerPartition<float> spread{};
  for (int from = 0; from < kPartitions; ++from) {
    const float sum = std::reduce(lines.begin() + tables.first_line[from],
                                  lines.begin() + tables.first_line[from + 1]);
    for (int onto = 0; onto < kPartitions; ++onto) {
      spread[onto] += tables.spreading[from][onto] * sum;
    }
  }
  return spread;
}

PerLine<float> MaskingThresholds(const LineEnergies& energies, const PsychoTables& tables) {
  const PerPartition<float> total = GroupAndSpread(energies.total, tables);
  const PerPartition<float> unpredicted = GroupAndSpread(energies.unpredicted, tables);
  // Starting from the threshold in quiet keeps the values positive, so SignalToMask does not
  // divide by zero.
  PerLine<float> thresholds = tables.quiet_threshold;
  for (int j = 0; j < kPartitions; ++j) {
    // The limits map to a tonality of 0 at 0.5, noise, and of 1 at 0.05, a pure tone, which raises
    // the required ratio from 5.5 dB to at least 24.5 dB.
    const float chaos = std::clamp(total[j] > 0 ? unpredicted[j] / total[j] : 0, 0.05f, 0.5f);
    const float tonality = -kLog10E * std::log(2 * chaos);
    const float snr_db =
        std::max(kNoiseMaskingDb + tonality * tables.tonal_offset_db[j], tables.minimum_snr_db[j]);
    const float masked = total[j] * std::exp(-snr_db / (10 * kLog10E)) * tables.normaliser[j];
    for (int k = tables.first_line[j]; k < tables.first_line[j + 1]; ++k) {
      thresholds[k] = std::max(thresholds[k], masked);
    }
  }
  return thresholds;
}

float SignalToMask(int subband, const PerLine<float>& energies, const PerLine<float>& thresholds) {
  // Neighbouring sub-bands share the line on their border.
  constexpr int kLines = kLinesPerSubband + 1;
  const float* energy = &energies[subband * kLinesPerSubband];
  const float* threshold = &thresholds[subband * kLinesPerSubband];
  const float mask = subband < kFirstNarrowSubband
                         ? kLines * *std::min_element(threshold, threshold + kLines)
                         : std::reduce(threshold, threshold + kLines);
  return std::reduce(energy, energy + kLines) / mask;
}

}  // namespace

std::unique_ptr<PsychoModel> MPA_PsychoInit(const MpaFrameHeader& header) {
  auto model = TryMake<PsychoModel>();
  if (!model) return nullptr;
  MakePsychoTables(header.sampling_index, model->tables);
  for (PsychoModel::Channel& channel : model->channels) {
    // A phase of 0 is the unit vector (1, 0), which CompareWithPrediction also stores for a silent
    // line.
    channel.last.cosine.fill(1);
    channel.before_last.cosine.fill(1);
  }
  return model;
}

PerSubband<float> MPA_PsychoAnalyze(const ChannelPcm& pcm, int channel, PsychoModel& model) {
  PsychoModel::Channel& state = model.channels[channel];
  PerSubband<float> ratios{};
  for (int start = 0; start < kSamplesPerFrame; start += kBlockAdvance) {
    const LineEnergies energies =
        CompareWithPrediction(TransformNextBlock(&pcm[start], state, model), state);
    const PerLine<float> thresholds = MaskingThresholds(energies, model.tables);
    for (int subband = 0; subband < kSubbands; ++subband) {
      // The more demanding of the two blocks decides for the whole frame.
      ratios[subband] =
          std::max(ratios[subband], SignalToMask(subband, energies.total, thresholds));
    }
  }
  for (float& ratio : ratios) ratio = 10 * kLog10E * std::log(ratio);
  return ratios;
}

}  // namespace audio_codec
