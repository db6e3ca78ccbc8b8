#pragma once

#include <cstdint>

#include "audio_codec/side_info.h"

namespace audio_codec {

// The check word of a protected frame. It covers the second half of the header, the allocations
// and, in Layer II, the scale-factor selections.
uint16_t MPA_CrcLayer1(const MpaFrameHeader& header, const SideInfo& side_info);
uint16_t MPA_CrcLayer2(const MpaFrameHeader& header, const SideInfo& side_info);

}  // namespace audio_codec
