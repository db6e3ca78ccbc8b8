/*
 * Copies whole pictures between surfaces, whose row 0 is the top, and DIB buffers, whose first row
 * is the bottom. Between two surfaces it copies directly or stretches, as their sizes require.
 */
#include "engine/picture/surface.h"

#include <algorithm>

#include "platform/media/stream/stretch.h"

namespace engine {

std::unique_ptr<Surface> CreateRgb24Surface(int width, int height) {
  return Surface::Create(width, height);
}

void CopyDibToSurface(Surface& surface, os::Size size, int row_size, const uint8_t* source) {
  // The shorter row bounds the copy, so neither side is read or written past its row.
  const int count = std::min(surface.pitch(), row_size);
  for (int y = 0; y < std::min(size.height, surface.height()); ++y) {
    std::copy_n(source + ptrdiff_t{size.height - 1 - y} * row_size, count, surface.Row(y));
  }
}

void CopySurfaceToDib(const Surface& surface, os::Size size, int row_size, uint8_t* destination) {
  const int count = std::min(surface.pitch(), row_size);
  for (int y = 0; y < std::min(size.height, surface.height()); ++y) {
    // With a height of 4, surface rows 0 to 3 land in buffer rows 3 to 0.
    std::copy_n(surface.Row(y), count, destination + ptrdiff_t{size.height - 1 - y} * row_size);
  }
}

HRESULT BltWholeSurface(const Surface& source, Surface& destination) {
  if (!IsSameSurfaceSize(source, destination)) return media::Stretch(source, destination);
  if (&source != &destination) {
    std::copy(source.Row(0), source.Row(source.height()), destination.Row(0));
  }
  return S_OK;
}

bool IsSameSurfaceSize(const Surface& a, const Surface& b) { return a.size() == b.size(); }

}  // namespace engine
