#include "audio_codec/crc.h"

namespace audio_codec {
namespace {

constexpr uint16_t kGenerator = 0x8005;

void Feed(uint16_t& crc, uint32_t value, int bits) {
  while (bits-- > 0) {
    // Bits enter from the highest down; `bits` has already been lowered, so a 4-bit value starts
    // at bit 3.
    const bool differs = (crc >> 15) != (value >> bits & 1);
    crc = static_cast<uint16_t>(crc << 1 ^ (differs ? kGenerator : 0));
  }
}

}  // namespace

uint16_t MPA_CrcLayer1(const MpaFrameHeader& header, const SideInfo& side_info) {
  uint16_t crc = 0xFFFF;
  // Feed looks only at the low bits, which here are the header's second half.
  Feed(crc, PackFrameHeader(header), kHeaderBits / 2);
  for (int subband = 0; subband < header.sblimit; ++subband) {
    for (int channel = 0; channel < header.CodedChannels(subband); ++channel) {
      Feed(crc, side_info[subband][channel].allocation, AllocationBits(header, subband));
    }
  }
  return crc;
}

uint16_t MPA_CrcLayer2(const MpaFrameHeader& header, const SideInfo& side_info) {
  uint16_t crc = MPA_CrcLayer1(header, side_info);
  ForEachAllocated(header, side_info, [&](const SubbandCoding& coding, int, int) {
    Feed(crc, static_cast<uint32_t>(coding.scfsi), kScfsiBits);
  });
  return crc;
}

}  // namespace audio_codec
