#include "platform/media/surface.h"

#include <new>

#include "platform/os/packed_dib.h"

namespace media {

std::unique_ptr<Surface> Surface::Create(int width, int height) {
  constexpr int kLongestSide = 16384;
  // Vector code in the colour converter reads and writes a little past the last dot.
  constexpr size_t kSlack = 64;
  if (width <= 0 || height <= 0 || width > kLongestSide || height > kLongestSide) return nullptr;
  try {
    Surface surface;
    surface.size_ = {width, height};
    surface.pitch_ = os::PaddedRowSize(width);
    surface.bits_ =
        std::make_unique<uint8_t[]>(static_cast<size_t>(surface.pitch_) * height + kSlack);
    return std::make_unique<Surface>(std::move(surface));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace media
