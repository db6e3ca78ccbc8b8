#pragma once

#include "audio_codec/bit_writer.h"
#include "audio_codec/side_info.h"

// Writes a Layer II frame without joint stereo, in the order of these functions.
namespace audio_codec {

// The header, and the check word of a protected frame.
void MPA_WriteHeader(MpaBitWriter& writer, const MpaFrameHeader& header, const SideInfo& side_info);
void MPA_WriteAllocation(MpaBitWriter& writer, const MpaFrameHeader& header,
                         const SideInfo& side_info);
void MPA_WriteScaleFactors(MpaBitWriter& writer, const MpaFrameHeader& header,
                           const SideInfo& side_info);
void MPA_WriteSamples(MpaBitWriter& writer, const MpaFrameHeader& header, const SideInfo& side_info,
                      const PerChannel<SubbandSamples>& samples);
void MPA_WriteZeroBits(MpaBitWriter& writer, int bits);

using SampleCodes = std::array<int32_t, kSlotsPerFrame>;

// The codes, 0 to steps - 1, of one sub-band. Samples beyond their scale factor are clipped.
SampleCodes MPA_Quantize(const SubbandSamples::value_type& samples, const SubbandCoding& coding,
                         int steps);

}  // namespace audio_codec
