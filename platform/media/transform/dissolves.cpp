/*
 * Draws the transforms that mix two pictures by weights: one weight for the whole picture, one for
 * each row, or one for each column. The mosaic first fades into the output and then coarsens that
 * output in place, band by band. Progress runs from 0, where only the first picture shows, to 1,
 * where only the second does.
 */
#include "platform/media/transform/dissolves.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace media {
namespace {

using os::kBytesPerDot;

uint16_t WipeWeight(int position, int extent, double progress) {
  constexpr double kEdgeWidth = 0.25;
  // The edge travels 1.25 extents, so that it is wholly outside the picture at both ends. At
  // position 49 of 100 and progress 0.5 the share is (0.625 - 0.495) / 0.25 = 0.52, a weight of
  // 133.
  return ToWeight((progress * (1 + kEdgeWidth) - (position + 0.5) / extent) / kEdgeWidth);
}

// Where the square in front of the first whole one begins. One square is centred on the picture, so
// that the pattern swells from the middle rather than from a corner.
int GridOrigin(int extent, int square) {
  // For an extent of 100 and squares of 30 the phase is 35 % 30 = 5 and the origin -25. Squares
  // then begin at -25, 5, 35, 65 and 95, and the one from 35 to 65 is centred.
  const int phase = std::max(extent - square, 0) / 2 % square;
  return phase == 0 ? 0 : phase - square;
}

// Adds up the band's rows into one sum for each byte column, then averages those across each
// square. `sums` must have three entries for each dot of the width, as its size decides how much
// of a row is read.
void AverageBand(Surface& picture, int top, int bottom, int square, std::vector<uint32_t>& sums) {
  const int width = picture.width();
  std::ranges::fill(sums, 0);
  for (int y = top; y < bottom; ++y) {
    std::transform(sums.begin(), sums.end(), picture.Row(y), sums.begin(), std::plus());
  }
  const uint32_t* sum = sums.data();
  uint8_t* to = picture.Row(top);
  for (int x = GridOrigin(width, square); x < width; x += square) {
    // Squares at the borders are cut off: one from -25 to 5 counts 5 dots, and its mean is taken
    // over those alone.
    const int count = std::min(x + square, width) - std::max(x, 0);
    uint32_t blue = 0, green = 0, red = 0;
    for (int i = 0; i < count; ++i, sum += kBytesPerDot) {
      blue += sum[0];
      green += sum[1];
      red += sum[2];
    }
    const float share = 1.0F / static_cast<float>(count * (bottom - top));
    const auto mean = [share](uint32_t total) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for a call.
      return static_cast<uint8_t>(static_cast<float>(total) * share + 0.5F);
    };
    const uint8_t dot[] = {mean(blue), mean(green), mean(red)};
    // The top row can be overwritten now, because its bytes are already in the sums.
    for (int i = 0; i < count; ++i) to = std::copy_n(dot, kBytesPerDot, to);
  }
  // All rows of a band are alike, so the finished top row is copied down.
  for (int y = top + 1; y < bottom; ++y) CopyDots(picture.Row(top), 0, picture.Row(y), 0, width);
}

}  // namespace

void DrawFade(const Pictures& pictures, double progress) {
  for (int y = 0; y < pictures.height(); ++y) {
    pictures.BlendRun(y, 0, pictures.width(), ToWeight(progress));
  }
}

void DrawMosaic(const Pictures& pictures, double progress, int largest_square) {
  // The pictures change over during the middle half, while they are too coarse to recognise.
  DrawFade(pictures, 2 * progress - 0.5);
  // This rises from 0 to 1 at half-way and falls again. With a largest square of 21, progress 0.25
  // gives 0.5 and squares of 11 dots.
  const double coarseness = 1 - std::abs(2 * progress - 1);
  const int square = 1 + static_cast<int>(std::lround(coarseness * (largest_square - 1)));
  // Squares of one dot would change nothing, so the fade is already the result.
  if (square == 1) return;
  const int height = pictures.height();
  std::vector<uint32_t> sums(pictures.width() * kBytesPerDot);
  for (int y = GridOrigin(height, square); y < height; y += square) {
    AverageBand(pictures.output, std::max(y, 0), std::min(y + square, height), square, sums);
  }
}

void DrawWipeRight(const Pictures& pictures, double progress) {
  const int width = pictures.width();
  std::vector<uint16_t> weights(width * kBytesPerDot);
  for (int x = 0; x < width; ++x) {
    // Each weight is stored three times, once for each colour byte, so that the loop over a row
    // can run through bytes without regard to dots.
    std::fill_n(&weights[x * kBytesPerDot], kBytesPerDot, WipeWeight(x, width, progress));
  }
  const uint16_t* weight = weights.data();
  for (int y = 0; y < pictures.height(); ++y) {
    const uint8_t* first = pictures.first.Row(y);
    const uint8_t* second = pictures.second.Row(y);
    uint8_t* to = pictures.output.Row(y);
    for (int i = 0; i < width * kBytesPerDot; ++i) to[i] = Mix(first[i], second[i], weight[i]);
  }
}

void DrawWipeDown(const Pictures& pictures, double progress) {
  for (int y = 0; y < pictures.height(); ++y) {
    pictures.BlendRun(y, 0, pictures.width(), WipeWeight(y, pictures.height(), progress));
  }
}

}  // namespace media
