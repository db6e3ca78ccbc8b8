/*
 * Quantises sub-band samples and writes the parts of a Layer II frame. The caller has to keep the
 * stream order: header, allocation, scale factors, samples, then any filling zeros. All parts draw
 * on the same header and side information, which must therefore not change between the calls.
 */
#include "audio_codec/frame_writer.h"

#include <algorithm>

#include "audio_codec/crc.h"
#include "audio_codec/rounding.h"

namespace audio_codec {
namespace {

struct QuantizedBand {
  const QuantClass* quantiser;
  SampleCodes codes;
};

void WriteTriple(MpaBitWriter& writer, const QuantClass& quantiser, const int32_t* codes) {
  if (quantiser.grouped) {
    // Packs three codes as digits to the base `steps`, the first one lowest: 2, 0, 1 with 3 steps
    // give 2 + 3 * (0 + 3 * 1) = 11.
    MPA_PutBits(writer, codes[0] + quantiser.steps * (codes[1] + quantiser.steps * codes[2]),
                quantiser.bits);
  } else {
    for (int i = 0; i < 3; ++i) MPA_PutBits(writer, codes[i], quantiser.bits);
  }
}

}  // namespace

void MPA_WriteHeader(MpaBitWriter& writer, const MpaFrameHeader& header,
                     const SideInfo& side_info) {
  MPA_PutBits(writer, PackFrameHeader(header), kHeaderBits);
  // The CRC goes out ahead of the side information it is computed from, so allocations and scale
  // factor selection must be final before the header is written.
  if (header.error_protection) MPA_PutBits(writer, MPA_CrcLayer2(header, side_info), kCrcBits);
}

void MPA_WriteAllocation(MpaBitWriter& writer, const MpaFrameHeader& header,
                         const SideInfo& side_info) {
  for (int subband = 0; subband < header.sblimit; ++subband) {
    // Writes a field for every channel in every coded sub-band, which matches MPA_ReadAllocation
    // as long as jsbound equals sblimit.
    for (int channel = 0; channel < header.channels; ++channel) {
      MPA_PutBits(writer, side_info[subband][channel].allocation, AllocationBits(header, subband));
    }
  }
}

void MPA_WriteScaleFactors(MpaBitWriter& writer, const MpaFrameHeader& header,
                           const SideInfo& side_info) {
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int, int) {
    MPA_PutBits(writer, static_cast<uint32_t>(coding.scfsi), kScfsiBits);
  });
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int, int) {
    for (int part = 0; part < kParts; ++part) {
      if (SendsScaleFactor(coding.scfsi, part)) {
        MPA_PutBits(writer, coding.scale_index[part], kScaleFactorBits);
      }
    }
  });
}

SampleCodes MPA_Quantize(const SubbandSamples::value_type& samples, const SubbandCoding& coding,
                         int steps) {
  const float middle = static_cast<float>(steps - 1) / 2;
  SampleCodes codes;
  for (int part = 0; part < kParts; ++part) {
    const float gain = static_cast<float>(steps) / 2 / kScaleFactors[coding.scale_index[part]];
    for (int i = 0; i < kSlotsPerPart; ++i) {
      const int slot = part * kSlotsPerPart + i;
      // Limiting to the middle on either side keeps codes within 0 to steps - 1; a larger one
      // would corrupt its neighbours in a group. With 3 steps, a sample equal to its scale factor
      // reaches 1.5, is cut to 1 and gets code 2.
      const float level = std::min(std::max(samples[slot] * gain, -middle), middle);
      codes[slot] = static_cast<int32_t>(RoundToNearest(level + middle));
    }
  }
  return codes;
}

void MPA_WriteSamples(MpaBitWriter& writer, const MpaFrameHeader& header, const SideInfo& side_info,
                      const PerChannel<SubbandSamples>& samples) {
  std::array<QuantizedBand, kMaxChannels * kSubbands> bands;
  size_t count = 0;
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int subband, int channel) {
    const QuantClass& quantiser = ClassOf(header, subband, coding.allocation);
    // All bands are quantised beforehand because the stream interleaves them, three slots of each
    // band in turn.
    bands[count++] = {&quantiser, MPA_Quantize(samples[channel][subband], coding, quantiser.steps)};
  });
  for (int slot = 0; slot < kSlotsPerFrame; slot += 3) {
    for (const QuantizedBand& band : std::span(bands).first(count)) {
      WriteTriple(writer, *band.quantiser, &band.codes[slot]);
    }
  }
}

void MPA_WriteZeroBits(MpaBitWriter& writer, int bits) {
  // Goes in pieces of at most 32 bits: 70 bits are written as 32, 32 and 6. Zero or a negative
  // count writes nothing.
  for (; bits > 0; bits -= 32) MPA_PutBits(writer, 0, std::min(bits, 32));
}

}  // namespace audio_codec
