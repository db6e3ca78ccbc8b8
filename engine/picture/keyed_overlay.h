#pragma once

#include <cstdint>

#include "platform/os/packed_dib.h"

namespace engine {

// A title picture is transparent where its three bytes all have exactly this value.
constexpr uint8_t kKeyLevel = 50;

// Lays the overlay over the base. All three pictures are bottom-up with 24 bits to a dot; the
// output may be the base or the overlay itself. Nothing happens unless base and overlay are of one
// size.
void OverlayKeyedDib(const BITMAPINFOHEADER& base, const uint8_t* base_bits,
                     const BITMAPINFOHEADER& overlay, const uint8_t* overlay_bits,
                     const BITMAPINFOHEADER& output, uint8_t* output_bits);

}  // namespace engine
