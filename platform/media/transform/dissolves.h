#pragma once

#include "platform/media/transform/blend.h"

// The transforms in which the two pictures show through each other.
namespace media {

void DrawFade(const Pictures& pictures, double progress);

// The squares grow to `largest_square` dots half-way and shrink again.
void DrawMosaic(const Pictures& pictures, double progress, int largest_square);

// A soft edge travels across the picture.
void DrawWipeRight(const Pictures& pictures, double progress);
void DrawWipeDown(const Pictures& pictures, double progress);

}  // namespace media
