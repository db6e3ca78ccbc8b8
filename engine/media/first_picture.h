#pragma once

#include <string>

#include "platform/os/packed_dib.h"

namespace engine {

// The first frame of a movie at its own size; empty when the file has none that can be read.
os::PackedDib ReadFirstPicture(const std::string& path);

}  // namespace engine
