#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace audio_codec {

// Reads bits from a stream that arrives in pieces of any size. A sync word is only reported once
// the window holds everything its frame could ask for, so what is read never depends on how the
// stream was cut. Past the end of the stream all bits are zero.
struct MpaBitReader {
  // More than the fullest allocation of any frame takes, whatever length its header states.
  static constexpr size_t kLookAhead = 4608;
  static constexpr size_t kWindowSize = 4 * kLookAhead;

  std::array<uint8_t, kWindowSize + sizeof(uint64_t)> window;
  size_t fill;           // valid bytes in the window
  size_t cursor;         // in bits from the start of the window
  int64_t window_start;  // in bits from the start of the stream
  bool input_ended;
};

enum class SyncResult { Found, NeedInput, EndOfData };

void MPA_InitInputBuffer(MpaBitReader& reader);

// Takes as many bytes as fit and returns their number.
size_t MPA_SupplyInput(MpaBitReader& reader, std::span<const uint8_t> bytes);
void MPA_EndInput(MpaBitReader& reader);

// Moves to the next byte-aligned sync word with a whole header behind it, and stops in front of it.
SyncResult MPA_SeekSync(MpaBitReader& reader);

// The next 1 to 32 bits, or those that lie `ahead` bits further on.
inline uint32_t MPA_PeekBits(const MpaBitReader& reader, int bits, size_t ahead = 0) {
  const size_t position = reader.cursor + ahead;
  const uint8_t* p = reader.window.data() + std::min(position / 8, reader.fill);
  const uint64_t word = uint64_t{p[0]} << 56 | uint64_t{p[1]} << 48 | uint64_t{p[2]} << 40 |
                        uint64_t{p[3]} << 32 | uint64_t{p[4]} << 24 | uint64_t{p[5]} << 16 |
                        uint64_t{p[6]} << 8 | uint64_t{p[7]};
  return static_cast<uint32_t>(word << position % 8 >> (64 - bits));
}

inline uint32_t MPA_GetBits(MpaBitReader& reader, int bits) {
  const uint32_t value = MPA_PeekBits(reader, bits);
  reader.cursor += bits;
  return value;
}

inline int64_t MPA_BitPosition(const MpaBitReader& reader) {
  return reader.window_start + static_cast<int64_t>(reader.cursor);
}

// Skips forward to a bit position; one that has been passed already skips nothing.
inline void MPA_SkipTo(MpaBitReader& reader, int64_t position) {
  reader.cursor += std::max<int64_t>(position - MPA_BitPosition(reader), 0);
}

// Whether bits have been read that the stream does not have.
inline bool MPA_PastEnd(const MpaBitReader& reader) { return reader.cursor > 8 * reader.fill; }

}  // namespace audio_codec
