#pragma once

#include <vector>

#include "stream_tool/stream/byte_buffer.h"

namespace stream_tool {

// Builds headers in memory, most significant bit first.
class CBitPacker {
 public:
  // Appends the low `count` bits of `value`.
  void PutBits(uint64_t value, int count);
  void PutMarker() { PutBits(1, 1); }

  // Leaves the rest of the current byte zero.
  void Align() { free_bits_ = 0; }

  // These three begin at the next byte boundary.
  void PutStartCode(uint8_t code);
  void PutBytes(ByteView bytes);
  void Fill(size_t count, uint8_t byte);

  // With the byte that is still being filled.
  ByteView Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int free_bits_ = 0;
};

}  // namespace stream_tool
