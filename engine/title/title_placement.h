#pragma once

#include <cstdint>

#include "platform/os/geometry.h"

namespace engine {

// Where a text of the drawn size lies in the area when its motion has made the given progress, from
// 0 to 1. The alignment decides the axis that the motion does not use.
os::Rect PlaceTitle(os::Size area, os::Size drawn, int32_t motion, uint32_t alignment,
                    double progress);

}  // namespace engine
