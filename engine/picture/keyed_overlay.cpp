/*
 * Merges two pictures dot by dot into a third: where the overlay has the key colour the base shows
 * through, and elsewhere the overlay covers it.
 */
#include "engine/picture/keyed_overlay.h"

#include <algorithm>

namespace engine {

void OverlayKeyedDib(const BITMAPINFOHEADER& base, const uint8_t* base_bits,
                     const BITMAPINFOHEADER& overlay, const uint8_t* overlay_bits,
                     const BITMAPINFOHEADER& output, uint8_t* output_bits) {
  if (base.biWidth != overlay.biWidth || base.biHeight != overlay.biHeight) return;
  // An output of another size gets only the part that both share, counted from the bottom left
  // corner.
  const int dot_bytes = std::min(base.biWidth, output.biWidth) * os::kBytesPerDot;
  const ptrdiff_t rows = std::min(base.biHeight, output.biHeight);
  for (ptrdiff_t row = 0; row < rows; ++row) {
    const uint8_t* under = base_bits + row * os::RowSizeOf(base);
    const uint8_t* over = overlay_bits + row * os::RowSizeOf(overlay);
    uint8_t* to = output_bits + row * os::RowSizeOf(output);
    for (int i = 0; i < dot_bytes; i += os::kBytesPerDot) {
      // The dot is judged before any of its bytes is written, which is what lets the output share
      // memory with an input.
      const bool keyed =
          over[i] == kKeyLevel && over[i + 1] == kKeyLevel && over[i + 2] == kKeyLevel;
      const uint8_t* shown = keyed ? under : over;
      for (int byte = i; byte < i + os::kBytesPerDot; ++byte) to[byte] = shown[byte];
    }
  }
}

}  // namespace engine
