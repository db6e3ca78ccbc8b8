#include "audio_codec/psycho_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_codec/tables.h"

namespace audio_codec {
namespace {

constexpr double kCriticalBandEdges[] = {0,    100,  200,  300,  400,  510,   630,   770,   920,
                                         1080, 1270, 1480, 1720, 2000, 2320,  2700,  3150,  3700,
                                         4400, 5300, 6400, 7700, 9500, 12000, 15500, 25000, 30000};

constexpr float kMinimumSnrByBark[] = {20,  20,  20,  20,  20,  17,  15,  10,  7,
                                       4.4, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 4.5,
                                       4.5, 4.5, 4.5, 4.5, 4.5, 4.5, 3.5, 3.5, 3.5};

constexpr double kPartitionBarks = 0.33;

// By sampling index: from this line on nothing counts as audible.
constexpr int kFirstInaudibleLine[] = {464, 428, 480};

double FromDecibels(double level) { return std::pow(10, level / 10); }

double Bark(double hertz) {
  int band = 0;
  while (hertz > kCriticalBandEdges[band + 1]) ++band;
  const double low = kCriticalBandEdges[band];
  return band + (hertz - low) / (kCriticalBandEdges[band + 1] - low);
}

// Fills `first_line` and returns the mean Bark value of each partition, 0 for the empty ones.
PerPartition<double> MakePartitions(double line_hertz, PsychoTables& tables) {
  PerPartition<double> centres{};
  int line = 0;
  for (int partition = 0; partition < kPartitions; ++partition) {
    const int first = tables.first_line[partition] = line;
    double sum = 0;
    while (line < kSpectralLines &&
           Bark(line * line_hertz) - Bark(first * line_hertz) <= kPartitionBarks) {
      sum += Bark(line++ * line_hertz);
    }
    if (line > first) centres[partition] = sum / (line - first);
  }
  tables.first_line[kPartitions] = kSpectralLines;
  return centres;
}

// The share of a masker's energy that is felt `barks` above it.
double Spreading(double barks) {
  const double x = 1.05 * barks;
  const double bump = x >= 0.5 && x <= 2.5 ? 8 * ((x - 0.5) * (x - 0.5) - 2 * (x - 0.5)) : 0;
  const double slope = 15.811389 + 7.5 * (x + 0.474) - 17.5 * std::hypot(1, x + 0.474);
  return slope <= -100 ? 0 : FromDecibels(bump + slope);
}

// The threshold of hearing in dB of sound pressure. The formula rises without bound, so it is held
// at a level that loud treble can still pass.
double ThresholdOfHearing(double kilohertz) {
  constexpr double kTrebleLimitDb = 68;
  const double level = 3.64 * std::pow(kilohertz, -0.8) -
                       6.5 * std::exp(-0.6 * std::pow(kilohertz - 3.3, 2)) +
                       0.001 * std::pow(kilohertz, 4);
  return std::min(level, kTrebleLimitDb);
}

void MakeQuietThreshold(int sampling_index, double line_hertz, PsychoTables& tables) {
  constexpr double kFullScaleDb = 96;
  constexpr double kTransformGainDb = 41.837375;
  for (int line = 0; line < kSpectralLines; ++line) {
    // Each line is judged at its upper neighbour, since the formula has no value at 0 Hz.
    const double level = line < kFirstInaudibleLine[sampling_index]
                             ? ThresholdOfHearing((line + 1) * line_hertz / 1000)
                             : kFullScaleDb;
    tables.quiet_threshold[line] = static_cast<float>(FromDecibels(level + kTransformGainDb));
  }
}

}  // namespace

void MakePsychoTables(int sampling_index, PsychoTables& tables) {
  for (int i = 0; i < kPsychoBlock; ++i) {
    const double angle = 2 * std::numbers::pi * (i - 0.5) / kPsychoBlock;
    tables.window[i] = static_cast<float>(0.5 * (1 - std::cos(angle)));
  }

  const double line_hertz = static_cast<double>(kSamplingRates[sampling_index]) / kPsychoBlock;
  const PerPartition<double> centres = MakePartitions(line_hertz, tables);
  for (int onto = 0; onto < kPartitions; ++onto) {
    double received = 0;
    for (int from = 0; from < kPartitions; ++from) {
      tables.spreading[from][onto] = static_cast<float>(Spreading(centres[onto] - centres[from]));
      received += tables.spreading[from][onto];
    }
    const int lines = tables.first_line[onto + 1] - tables.first_line[onto];
    tables.normaliser[onto] = lines > 0 ? static_cast<float>(1 / (lines * received)) : 0;
    tables.tonal_offset_db[onto] =
        static_cast<float>(std::max(15.5 + centres[onto], 24.5)) - kNoiseMaskingDb;
    tables.minimum_snr_db[onto] = kMinimumSnrByBark[std::lround(centres[onto])];
  }
  MakeQuietThreshold(sampling_index, line_hertz, tables);
}

}  // namespace audio_codec
