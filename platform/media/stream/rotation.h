#pragma once

#include "platform/media/stream/ffmpeg.h"
#include "platform/media/surface.h"

namespace media {

// Quarter turns clockwise, 0 to 3, that show the stream's pictures upright, as a phone that was
// held on its side tags them. Other angles are not turned.
int QuarterTurnsOf(const AVStream& stream);

// The size of a picture after the turns.
os::Size TurnedSize(os::Size size, int quarter_turns);

// `to` has the turned size of `from`.
void TurnPicture(const Surface& from, int quarter_turns, Surface& to);

}  // namespace media
