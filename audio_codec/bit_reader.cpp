/*
 * Slides a byte window over a stream that comes in pieces: supplying appends at `fill`, and
 * MPA_SeekSync moves the bit cursor up to a sync word.
 */
#include "audio_codec/bit_reader.h"

#include <cstring>

#include "audio_codec/frame_header.h"

namespace audio_codec {

void MPA_InitInputBuffer(MpaBitReader& reader) { reader = {}; }

size_t MPA_SupplyInput(MpaBitReader& reader, std::span<const uint8_t> bytes) {
  if (reader.fill == MpaBitReader::kWindowSize) {
    // With the cursor at bit 20, two bytes go, the cursor becomes 4 and window_start grows by 16,
    // so the stream position is unchanged.
    const size_t used = reader.cursor / 8;
    reader.fill -= used;
    reader.cursor -= 8 * used;
    reader.window_start += static_cast<int64_t>(8 * used);
    std::memmove(reader.window.data(), reader.window.data() + used, reader.fill);
  }
  const size_t count = std::min(bytes.size(), MpaBitReader::kWindowSize - reader.fill);
  std::copy_n(bytes.begin(), count, reader.window.begin() + reader.fill);
  reader.fill += count;
  return count;
}

void MPA_EndInput(MpaBitReader& reader) {
  reader.input_ended = true;
  // MPA_PeekBits loads eight bytes even at `fill`, so the spare tail is cleared too.
  std::fill(reader.window.begin() + reader.fill, reader.window.end(), 0);
}

SyncResult MPA_SeekSync(MpaBitReader& reader) {
  const size_t needed = reader.input_ended ? kHeaderBits / 8 : MpaBitReader::kLookAhead;
  for (size_t byte = (reader.cursor + 7) / 8;; ++byte) {
    reader.cursor = 8 * byte;
    if (byte + needed > reader.fill) {
      return reader.input_ended ? SyncResult::EndOfData : SyncResult::NeedInput;
    }
    if (reader.window[byte] == 0xFF && reader.window[byte + 1] >= 0xF0) return SyncResult::Found;
  }
}

}  // namespace audio_codec
