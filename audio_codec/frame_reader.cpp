/*
 * Decodes the body of a frame into scaled sub-band samples. Allocations come first, then scale
 * factors, then sample codes, and each step relies on what the earlier ones left in the side
 * information. Codes are stored as floats in the output arrays themselves and scaled there once
 * the whole frame has been read.
 */
#include "audio_codec/frame_reader.h"

namespace audio_codec {
namespace {

// A run of codes in each granule of the frame. A granule is one slot in Layer I and three in
// Layer II; a frame has twelve.
struct CodedBand {
  QuantClass quantiser;
  float* codes;
};

constexpr int kGranules = 12;

QuantClass QuantiserOf(const MpaFrameHeader& header, int subband, int allocation) {
  if (header.layer == 2) return ClassOf(header, subband, allocation);
  return {.steps = (2 << allocation) - 1, .bits = allocation + 1, .grouped = false, .snr_db = 0};
}

// The step count is a template argument because dividing by a constant is much faster.
template <uint32_t Steps>
void Ungroup(uint32_t code, float* codes) {
  // The first sample is the lowest digit: with 3 steps, code 11 gives 2, 0, 1. The last remainder
  // keeps codes of Steps cubed or more in range, so 27 gives 0, 0, 0.
  codes[0] = static_cast<float>(code % Steps);
  codes[1] = static_cast<float>(code / Steps % Steps);
  codes[2] = static_cast<float>(code / Steps / Steps % Steps);
}

void ReadTriple(MpaBitReader& reader, const QuantClass& quantiser, float* codes) {
  const int bits = quantiser.bits;
  if (!quantiser.grouped) {
    for (int i = 0; i < 3; ++i) codes[i] = static_cast<float>(MPA_GetBits(reader, bits));
  } else if (quantiser.steps == 3) {
    Ungroup<3>(MPA_GetBits(reader, bits), codes);
  } else if (quantiser.steps == 5) {
    Ungroup<5>(MPA_GetBits(reader, bits), codes);
  } else {
    // Every grouped quantiser without 3 or 5 steps is taken to have 9.
    Ungroup<9>(MPA_GetBits(reader, bits), codes);
  }
}

// Returns the number of slots that were wholly inside the stream.
int ReadCodes(MpaBitReader& reader, int layer, std::span<const CodedBand> bands) {
  const int granule_slots = layer == 1 ? 1 : 3;
  for (int slot = 0; slot < kGranules * granule_slots; slot += granule_slots) {
    for (const CodedBand& band : bands) {
      if (layer == 1) {
        band.codes[slot] = static_cast<float>(MPA_GetBits(reader, band.quantiser.bits));
      } else {
        ReadTriple(reader, band.quantiser, band.codes + slot);
      }
    }
    // Checked once per granule, after all bands. The granule that ran over the end is not counted,
    // so the caller discards its codes.
    if (MPA_PastEnd(reader)) return slot;
  }
  return kGranules * granule_slots;
}

// The codes of a quantiser lie evenly around zero, 2 / steps apart.
void MPA_Dequantize(int steps, const SubbandCoding& coding, float* values) {
  // With 3 steps the middle is 1, and codes 0, 1, 2 become -2/3, 0 and 2/3 of the scale factor.
  const float middle = static_cast<float>(steps - 1) / 2;
  for (int part = 0; part < kParts; ++part) {
    const float step = kScaleFactors[coding.scale_index[part]] * 2 / static_cast<float>(steps);
    for (float& value : std::span(values + part * kSlotsPerPart, kSlotsPerPart)) {
      value = (value - middle) * step;
    }
  }
}

}  // namespace

void MPA_ReadAllocation(MpaBitReader& reader, const MpaFrameHeader& header, SideInfo& side_info) {
  for (int subband = 0; subband < header.sblimit; ++subband) {
    auto& [left, right] = side_info[subband];
    const int bits = AllocationBits(header, subband);
    left.allocation = MPA_GetBits(reader, bits);
    // Where there is no second field, the right channel takes over the left one's allocation, so
    // in shared sub-bands it still gets scale factors of its own.
    right.allocation =
        header.CodedChannels(subband) == 2 ? MPA_GetBits(reader, bits) : left.allocation;
  }
}

void MPA_ReadScaleFactors(MpaBitReader& reader, const MpaFrameHeader& header, SideInfo& side_info) {
  ForEachAllocated(header, side_info, [&](SubbandCoding& coding, int, int) {
    coding.scfsi =
        header.layer == 1 ? Scfsi::AllShared : static_cast<Scfsi>(MPA_GetBits(reader, kScfsiBits));
  });
  ForEachAllocated(header, side_info, [&](SubbandCoding& coding, int, int) {
    uint8_t index = 0;
    for (int part = 0; part < kParts; ++part) {
      // A part without a factor of its own keeps the index of the part before it.
      if (SendsScaleFactor(coding.scfsi, part)) index = MPA_GetBits(reader, kScaleFactorBits);
      coding.scale_index[part] = index;
    }
  });
}

void MPA_ReadSamples(MpaBitReader& reader, const MpaFrameHeader& header, const SideInfo& side_info,
                     PerChannel<SubbandSamples>& samples) {
  std::array<CodedBand, kMaxChannels * kSubbands> bands;
  size_t count = 0;
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int subband, int channel) {
    // Shared sub-bands are in the stream once, so the second channel must not read them again.
    if (channel >= header.CodedChannels(subband)) return;
    bands[count++] = {QuantiserOf(header, subband, coding.allocation),
                      samples[channel][subband].data()};
  });
  const int whole_slots = ReadCodes(reader, header.layer, std::span(bands).first(count));

  for (int subband = header.jsbound; subband < header.sblimit; ++subband) {
    // Copies the raw codes before scaling, so that each channel then applies its own scale
    // factors.
    samples[1][subband] = samples[0][subband];
  }
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int subband, int channel) {
    auto& row = samples[channel][subband];
    MPA_Dequantize(QuantiserOf(header, subband, coding.allocation).steps, coding, row.data());
    std::fill(row.begin() + whole_slots, row.end(), 0.0f);
  });
}

}  // namespace audio_codec
