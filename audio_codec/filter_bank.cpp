/*
 * Turns sub-band samples into 16-bit PCM and PCM into sub-band samples, several slots at a time.
 * Synthesis runs a cosine transform over the sub-bands, stores the result in the history and then
 * sums windowed taps for each output sample; analysis does the reverse, windowing first and
 * transforming last. Both end by shifting the history, so each channel and each direction needs a
 * history of its own.
 */
#include "audio_codec/filter_bank.h"

#include <algorithm>

#include "audio_codec/dct.h"
#include "audio_codec/rounding.h"

namespace audio_codec {
namespace {

constexpr int kPastSlots = kWindowSlots - 1;
constexpr float kFullScale = 32768;

// The matrixing has 64 rows cos((2k + 1) m pi / 64). By the symmetries of the cosine each is,
// but for its sign, one of the 32 rows of a cosine transform.
struct FoldedRow {
  int row;
  float sign;
};

// Examples: Fold(40) gives row 24 with sign -1, and Fold(79) goes through Fold(49) to row 15 with
// sign -1. For m = 32 the cosine is zero for every k, so the sign 0 cancels whatever row 0 holds.
constexpr FoldedRow Fold(int m) {
  if (m < 0) return Fold(-m);
  if (m > 2 * kSubbands) return Fold(4 * kSubbands - m);
  if (m == kSubbands) return {0, 0};
  return m < kSubbands ? FoldedRow{m, 1} : FoldedRow{2 * kSubbands - m, -1};
}

// Adds every other tap of one phase of the window, from `first_tap` on, to the sums of all slots.
template <size_t Groups>
void AddTaps(const FilterHistory::value_type& row, int phase, int first_tap, float gain,
             std::array<Lanes, Groups>& sums) {
  for (int tap = first_tap; tap < kWindowSlots; tap += 2) {
    const float weight = gain * kSynthesisWindow[tap * kSubbands + phase];
    // Tap 0 reads the current slot and each further tap one slot earlier; the last tap of slot 0
    // reads the first element of the row.
    const float* values = row.data() + kPastSlots - tap;
    for (size_t group = 0; group < Groups; ++group) {
      sums[group] += weight * LoadLanes(values + group * kLanes);
    }
  }
}

void Advance(FilterHistory& history, int slots) {
  for (auto& row : history) {
    // Keeps the newest kPastSlots slots for the next call. Source and target can overlap, which
    // memmove allows.
    std::memmove(row.data(), row.data() + slots, kPastSlots * sizeof(float));
  }
}

template <int Slots, bool Rounded>
void Synthesize(FilterHistory& history, const SubbandSamples& samples, ChannelPcm& pcm) {
  for (int slot = 0; slot < Slots; slot += kLanes) {
    PerSubband<Lanes> column;
    for (int k = 0; k < kSubbands; ++k) column[k] = LoadLanes(&samples[k][slot]);
    Dct2(column);
    for (int m = 0; m < kSubbands; ++m) StoreLanes(column[m], &history[m][kPastSlots + slot]);
  }

  std::array<float, Slots * kSubbands> levels;
  for (int phase = 0; phase < kSubbands; ++phase) {
    std::array<Lanes, Slots / kLanes> sums{};
    for (int half = 0; half < 2; ++half) {
      const FoldedRow source = Fold(half * kSubbands + phase + 16);
      AddTaps(history[source.row], phase, half, source.sign * kFullScale, sums);
    }
    for (int group = 0; group < Slots / kLanes; ++group) {
      for (int lane = 0; lane < kLanes; ++lane) {
        levels[(group * kLanes + lane) * kSubbands + phase] = sums[group][lane];
      }
    }
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    // Limits the level before the cast, because converting a float outside the int16_t range is
    // undefined: 40000 becomes 32767. Without rounding, 1.7 becomes 1 and -1.7 becomes -1.
    const float level = std::min(std::max(levels[i], -kFullScale), kFullScale - 1);
    pcm[i] = static_cast<int16_t>(Rounded ? RoundToNearest(level) : level);
  }
  Advance(history, Slots);
}

}  // namespace

void MPA_SynthesizeGranule(FilterHistory& history, const SubbandSamples& samples, ChannelPcm& pcm) {
  Synthesize<kSlotsPerPart, false>(history, samples, pcm);
}

void MPA_SynthesizeFrame(FilterHistory& history, const SubbandSamples& samples, ChannelPcm& pcm) {
  Synthesize<kSlotsPerFrame, true>(history, samples, pcm);
}

void MPA_AnalysisFilter(FilterHistory& history, const ChannelPcm& pcm, SubbandSamples& samples) {
  constexpr int kGroups = kSlotsPerFrame / kLanes;
  constexpr float kGain = 1 / (kSubbands * kFullScale);

  // The window counts backwards from the newest sample of a slot.
  for (int phase = 0; phase < kSubbands; ++phase) {
    for (int slot = 0; slot < kSlotsPerFrame; ++slot) {
      // In slot 0, phase 0 takes pcm[31] and phase 31 takes pcm[0].
      history[phase][kPastSlots + slot] = pcm[(slot + 1) * kSubbands - 1 - phase];
    }
  }

  PerSubband<std::array<Lanes, kGroups>> folded{};
  for (int phase = 0; phase < kSubbands; ++phase) {
    for (int half = 0; half < 2; ++half) {
      const FoldedRow target = Fold(half * kSubbands + phase - 16);
      // Adds to what the row already holds, since several phases meet in one row: phase 0 alone
      // reaches row 16 twice, through Fold(-16) and Fold(16).
      std::array<Lanes, kGroups> sums = folded[target.row];
      AddTaps(history[phase], phase, half, target.sign * kGain, sums);
      folded[target.row] = sums;
    }
  }

  for (int group = 0; group < kGroups; ++group) {
    PerSubband<Lanes> column;
    for (int m = 0; m < kSubbands; ++m) column[m] = folded[m][group];
    Dct3(column);
    for (int k = 0; k < kSubbands; ++k) StoreLanes(column[k], &samples[k][group * kLanes]);
  }
  Advance(history, kSlotsPerFrame);
}

}  // namespace audio_codec
