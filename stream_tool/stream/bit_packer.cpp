/*
 * Packs bit fields into a growing vector; free_bits_ counts the unused low bits of its last byte,
 * and zero makes the next PutBits add one.
 */
#include "stream_tool/stream/bit_packer.h"

#include <algorithm>

namespace stream_tool {

void CBitPacker::PutBits(uint64_t value, int count) {
  while (count > 0) {
    if (free_bits_ == 0) {
      bytes_.push_back(0);
      free_bits_ = 8;
    }
    const int taken = std::min(count, free_bits_);
    count -= taken;
    free_bits_ -= taken;
    // With 5 bits free, the 12 bits of 0xABC go in as their top 5, then 7 in a new byte.
    bytes_.back() |= (value >> count & ((1u << taken) - 1)) << free_bits_;
  }
}

void CBitPacker::PutStartCode(uint8_t code) {
  Align();
  PutBits(0x100 | code, 32);
}

void CBitPacker::PutBytes(ByteView bytes) {
  Align();
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void CBitPacker::Fill(size_t count, uint8_t byte) {
  Align();
  bytes_.insert(bytes_.end(), count, byte);
}

}  // namespace stream_tool
