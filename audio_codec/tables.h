#pragma once

#include <array>
#include <cstdint>

// The dimensions and tables of MPEG-1 audio (ISO/IEC 11172-3) that decoder and encoder share.
namespace audio_codec {

constexpr int kMaxChannels = 2;
constexpr int kSubbands = 32;

// A slot is one sample of every sub-band, or 32 PCM samples. A part is the twelve slots under one
// scale factor: a Layer I frame has one, a Layer II frame three.
constexpr int kSlotsPerPart = 12;
constexpr int kParts = 3;
constexpr int kSlotsPerFrame = kParts * kSlotsPerPart;
constexpr int kSamplesPerFrame = kSlotsPerFrame * kSubbands;

template <typename T>
using PerChannel = std::array<T, kMaxChannels>;
template <typename T>
using PerSubband = std::array<T, kSubbands>;

// One channel of a frame, as [sub-band][slot]; full scale is 1.
using SubbandSamples = PerSubband<std::array<float, kSlotsPerFrame>>;

constexpr std::array<int, 3> kSamplingRates = {44100, 48000, 32000};

// Table B.1. Values fall as the index rises.
constexpr int kScaleFactorBits = 6;
constexpr int kNoScaleFactor = 63;
extern const std::array<float, kNoScaleFactor + 1> kScaleFactors;

// A Layer II quantiser (Tables B.4 and C.5).
struct QuantClass {
  int steps;
  int bits;      // of one code
  bool grouped;  // one code holds three samples
  float snr_db;

  int BitsPerTriple() const { return grouped ? bits : 3 * bits; }
};

// What the allocation field of one sub-band can say.
struct SubbandAllocations {
  int field_bits = 0;
  std::array<const QuantClass*, 16> classes{};  // by allocation; null for 0, "no samples"

  int Highest() const { return (1 << field_bits) - 1; }
};

struct AllocTable {
  int sblimit = 0;
  PerSubband<SubbandAllocations> subbands{};
};

// Tables B.2a to B.2d.
extern const std::array<AllocTable, 4> kAllocTables;

// Table B.3, the synthesis window. The analysis window is a 32nd of it.
constexpr int kWindowSlots = 16;
extern const std::array<float, kWindowSlots * kSubbands> kSynthesisWindow;

}  // namespace audio_codec
