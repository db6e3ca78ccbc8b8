#pragma once

#include <array>

namespace audio_codec {

constexpr int kPsychoBlock = 1024;
constexpr int kSpectralLines = kPsychoBlock / 2 + 1;
constexpr int kPartitions = 63;

template <typename T>
using PerLine = std::array<T, kSpectralLines>;
template <typename T>
using PerPartition = std::array<T, kPartitions>;

// The signal-to-noise ratio that noise needs to mask noise.
constexpr float kNoiseMaskingDb = 5.5f;

// What the psychoacoustic model knows about hearing at one sampling rate. A partition is a run of
// spectral lines about a third of a Bark wide; the last few partitions may be empty.
struct PsychoTables {
  std::array<float, kPsychoBlock> window;
  std::array<int, kPartitions + 1> first_line;
  PerPartition<PerPartition<float>> spreading;  // [from][onto]
  PerPartition<float> tonal_offset_db;          // what a pure tone needs beyond kNoiseMaskingDb
  PerPartition<float> minimum_snr_db;
  PerPartition<float> normaliser;  // from a partition's spread energy to that of one line
  PerLine<float> quiet_threshold;  // as energies of the transform of 16-bit samples
};

void MakePsychoTables(int sampling_index, PsychoTables& tables);

}  // namespace audio_codec
