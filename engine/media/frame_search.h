#pragma once

#include <functional>

#include "engine/media/media_stream_reader.h"

namespace engine {

// Seeks to `time` and has `read` take the frame there. The pictures of a file may end before its
// clip does, so while `read` meets the end of the stream it is tried again half a second earlier.
void ReadFrameNear(CMediaStreamReader& reader, media::Time time,
                   const std::function<HRESULT()>& read);

}  // namespace engine
