#pragma once

#include "audio_codec/bit_reader.h"
#include "audio_codec/side_info.h"

// Reads the body of a Layer I or Layer II frame, in the order of these functions.
namespace audio_codec {

void MPA_ReadAllocation(MpaBitReader& reader, const MpaFrameHeader& header, SideInfo& side_info);
void MPA_ReadScaleFactors(MpaBitReader& reader, const MpaFrameHeader& header, SideInfo& side_info);

// Reads and scales the samples into zeroed arrays. Those that the end of the stream has cut off
// stay silent.
void MPA_ReadSamples(MpaBitReader& reader, const MpaFrameHeader& header, const SideInfo& side_info,
                     PerChannel<SubbandSamples>& samples);

}  // namespace audio_codec
