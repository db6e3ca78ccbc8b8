#pragma once

#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {

// A split holds the sound back so long, by its stamps and by its bytes, for the first picture shown
// to tell where the sound is to begin, and the split and the join move the sound by no more. A long
// GOP can lie that far in front of a cut stream's first sequence header; a picture and a sound
// farther apart tell of a cut in one of the streams, or of a damaged header.
constexpr int64_t kLongestHeldSound = 10 * kTicksPerSecond;

}  // namespace stream_tool
