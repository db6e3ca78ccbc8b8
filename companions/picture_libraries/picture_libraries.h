#pragma once

#include <string>

#include "platform/os/geometry.h"
#include "platform/os/packed_dib.h"

// What the stills of TV recordings need, in place of "Elkwood.dll" and "Farrish.dll".
namespace companions {

// Empty for anything but a readable JPEG file.
os::PackedDib DecodeJpegFile(const std::string& path);

// The whole picture, filtered to exactly that size; empty when the picture or the size is.
os::PackedDib ResizePicture(const os::PackedDib& picture, os::Size size);

}  // namespace companions
