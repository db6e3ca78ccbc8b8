#pragma once

#include <cstdint>

#include "audio_codec/frame_header.h"

namespace audio_codec {

constexpr int kLayer1AllocationBits = 4;
constexpr int kScfsiBits = 2;

// Which of the three parts of a Layer II frame share a scale factor.
enum class Scfsi : uint8_t { Separate, FirstTwoShared, AllShared, LastTwoShared };

// Whether a part has a scale factor of its own in the stream; otherwise it repeats the one before.
constexpr bool SendsScaleFactor(Scfsi scfsi, int part) {
  return part == 0 || scfsi == Scfsi::Separate ||
         scfsi == (part == 1 ? Scfsi::LastTwoShared : Scfsi::FirstTwoShared);
}

// How one sub-band of one channel is coded in a frame.
struct SubbandCoding {
  uint8_t allocation = 0;
  Scfsi scfsi = Scfsi::Separate;
  std::array<uint8_t, kParts> scale_index = {kNoScaleFactor, kNoScaleFactor, kNoScaleFactor};
};

// As [sub-band][channel], the order of the stream.
using SideInfo = PerSubband<PerChannel<SubbandCoding>>;

// Calls visit(coding, subband, channel) in stream order wherever the allocation is not 0.
template <typename Info, typename Visit>
void ForEachAllocated(const MpaFrameHeader& header, Info& side_info, Visit visit) {
  for (int subband = 0; subband < header.sblimit; ++subband) {
    for (int channel = 0; channel < header.channels; ++channel) {
      auto& coding = side_info[subband][channel];
      if (coding.allocation != 0) visit(coding, subband, channel);
    }
  }
}

inline int AllocationBits(const MpaFrameHeader& header, int subband) {
  return header.layer == 1 ? kLayer1AllocationBits
                           : header.alloc_table->subbands[subband].field_bits;
}

inline const QuantClass& ClassOf(const MpaFrameHeader& header, int subband, int allocation) {
  return *header.alloc_table->subbands[subband].classes[allocation];
}

}  // namespace audio_codec
