#pragma once

#include "platform/media/surface.h"
#include "platform/os/hresult.h"

namespace media {

// Fills the destination with the source, filtered to its size.
HRESULT Stretch(const Surface& source, Surface& destination);

}  // namespace media
