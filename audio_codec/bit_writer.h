#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "audio_codec/output_file.h"

namespace audio_codec {

// Writes bits to a file, most significant first. Failures show in `file` and at the close.
struct MpaBitWriter {
  OutputFile file;
  std::array<uint8_t, 4096> buffer;
  size_t fill = 0;
  uint64_t pending = 0;  // its low `pending_bits` are not in the buffer yet
  int pending_bits = 0;
};

bool MPA_OpenBitWriter(MpaBitWriter& writer, const std::string& path);

// Moves the whole bytes among the pending bits on towards the file.
void MPA_DrainBits(MpaBitWriter& writer);

// Appends the low `bits` bits of `value`, at most 32.
inline void MPA_PutBits(MpaBitWriter& writer, uint32_t value, int bits) {
  writer.pending = writer.pending << bits | (value & ((uint64_t{1} << bits) - 1));
  writer.pending_bits += bits;
  if (writer.pending_bits >= 32) MPA_DrainBits(writer);
}

// Ends the stream with 15 zero bits, cut to whole bytes: whole frames are followed by one zero
// byte. False when any write or the close failed.
bool MPA_CloseBitWriter(MpaBitWriter& writer);

}  // namespace audio_codec
