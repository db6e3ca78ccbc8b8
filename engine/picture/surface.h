#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/surface.h"
#include "platform/os/geometry.h"
#include "platform/os/hresult.h"

// Making 24-bit surfaces and moving whole pictures between them and bottom-up DIB buffers.
namespace engine {

using media::Surface;

// A black surface, or null when it cannot be made.
std::unique_ptr<Surface> CreateRgb24Surface(int width, int height);

// The buffer holds `size.height` rows, `row_size` bytes apart. What does not fit is left out.
void CopyDibToSurface(Surface& surface, os::Size size, int row_size, const uint8_t* source);
void CopySurfaceToDib(const Surface& surface, os::Size size, int row_size, uint8_t* destination);

// Fills the destination with the source, stretched when the sizes differ.
HRESULT BltWholeSurface(const Surface& source, Surface& destination);

bool IsSameSurfaceSize(const Surface& a, const Surface& b);

}  // namespace engine
