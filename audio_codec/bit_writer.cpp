/*
 * Collects bits in a 64-bit word and moves whole bytes through a buffer to the file, leaving at
 * most seven bits pending after each drain.
 */
#include "audio_codec/bit_writer.h"

namespace audio_codec {
namespace {

constexpr int kClosingBits = 15;

void WriteBuffer(MpaBitWriter& writer) {
  writer.file.Write(std::span(writer.buffer).first(writer.fill));
  writer.fill = 0;
}

}  // namespace

bool MPA_OpenBitWriter(MpaBitWriter& writer, const std::string& path) {
  return writer.file.Open(path);
}

void MPA_DrainBits(MpaBitWriter& writer) {
  // Also keeps the shift below under 64, as zero pending bits would make it undefined.
  if (writer.pending_bits < 8) return;
  if (writer.fill + sizeof writer.pending > writer.buffer.size()) WriteBuffer(writer);

  // Storing all eight bytes is one instruction; the surplus is overwritten by the next call.
  const uint64_t aligned = writer.pending << (64 - writer.pending_bits);
  uint8_t* out = writer.buffer.data() + writer.fill;
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(aligned >> (56 - 8 * i));
  writer.fill += writer.pending_bits / 8;
  writer.pending_bits %= 8;
}

bool MPA_CloseBitWriter(MpaBitWriter& writer) {
  // With 3 bits pending this makes 18: two bytes go out and two zero bits are dropped.
  MPA_PutBits(writer, 0, kClosingBits);
  MPA_DrainBits(writer);
  WriteBuffer(writer);
  return writer.file.Close();
}

}  // namespace audio_codec
