#pragma once

#include <memory>
#include <string>

#include "platform/media/surface.h"

namespace media {

// The first picture of a file, or null. Unlike opening a stream, which may have to go through the
// whole file, this reads only its beginning.
std::unique_ptr<Surface> DecodeFirstFrame(const std::string& path);

}  // namespace media
