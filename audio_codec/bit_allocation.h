#pragma once

#include "audio_codec/side_info.h"

namespace audio_codec {

// Spends the bits of a Layer II frame, one quantiser step at a time, always on the sub-band whose
// noise is least masked. `smr` holds the signal-to-mask ratios in dB; `side_info` comes with its
// scale-factor selections made and all allocations 0. Returns the bits left over.
int MPA_BitAllocation(const MpaFrameHeader& header, const PerChannel<PerSubband<float>>& smr,
                      SideInfo& side_info);

}  // namespace audio_codec
