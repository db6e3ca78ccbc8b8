#pragma once

#include "platform/media/transform/blend.h"

// The transforms that move or squeeze the pictures sideways.
namespace media {

// The first picture leaves to the left, uncovering the second or pulling it along.
void DrawSlideAway(const Pictures& pictures, double progress);
void DrawSlidePush(const Pictures& pictures, double progress);

// The pictures part, change places like shuffled cards (clockwise, seen from above) and close.
void DrawSlideSwap(const Pictures& pictures, double progress);

// The second picture unfolds from the left edge, covering the first or squeezing it out.
void DrawStretchOver(const Pictures& pictures, double progress);
void DrawStretchPush(const Pictures& pictures, double progress);

}  // namespace media
