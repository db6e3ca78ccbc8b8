#pragma once

#include "platform/media/stream/ffmpeg.h"
#include "platform/os/record.h"

namespace media {

// Fills `frame`, which has its size, format and planes, from a bottom-up 24-bit picture of that
// size. Brightness and colour are kept. A frame in the picture's own format stays bottom-up.
void ConvertToFrame(os::ByteView picture, AVFrame& frame);

}  // namespace media
