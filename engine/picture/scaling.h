#pragma once

#include <cstdint>

#include "platform/os/geometry.h"

// Integer scaling and flipping of pictures in plain memory.
namespace engine {

// Only the sizes of the rectangles count: both pictures begin at the first byte of their buffers.
// Shrinking averages and enlarging repeats; an empty rectangle scales nothing.
void ScaleImageRect(const uint8_t* source, uint8_t* destination, int source_row_size,
                    int destination_row_size, const os::Rect& source_rect,
                    const os::Rect& destination_rect, int bytes_per_element);

// Turns the rectangle upside down in place.
void FlipImageRect(uint8_t* bits, int row_size, int left, int top, int right, int bottom,
                   int bytes_per_element);

}  // namespace engine
