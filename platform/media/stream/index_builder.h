#pragma once

#include "platform/media/stream/media_index.h"

namespace media {

// Takes the container's own index where that can be trusted, and reads the whole file otherwise.
// The demuxer has just been opened and is left anywhere.
HRESULT BuildMediaIndex(Demuxer& demuxer, MediaIndex& index);

}  // namespace media
