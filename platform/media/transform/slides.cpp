#include "platform/media/transform/slides.h"

#include <cmath>
#include <vector>

namespace media {
namespace {

using os::kBytesPerDot;

int Travel(const Pictures& pictures, double share) {
  return static_cast<int>(std::lround(share * pictures.width()));
}

// Fills the output's columns from `left` up to `right` with those that begin at `from_x`.
void CopyColumns(const Surface& from, int from_x, Surface& output, int left, int right) {
  for (int y = 0; y < output.height(); ++y) {
    CopyDots(from.Row(y), from_x, output.Row(y), left, right - left);
  }
}

// Fills the same columns with the whole picture. Two samples to a dot keep fine detail from
// flickering as the width changes.
void SqueezeColumns(const Surface& from, Surface& output, int left, int right) {
  struct Samples {
    int near;
    int far;
  };
  std::vector<Samples> columns;
  for (int x = 0; x < right - left; ++x) {
    const auto offset = [&](int quarter) {
      return (4 * x + quarter) * from.width() / (4 * (right - left)) * kBytesPerDot;
    };
    columns.push_back({offset(1), offset(3)});
  }
  for (int y = 0; y < output.height(); ++y) {
    const uint8_t* row = from.Row(y);
    uint8_t* to = output.Row(y) + left * kBytesPerDot;
    for (const auto [near, far] : columns) {
      for (int i = 0; i < kBytesPerDot; ++i) *to++ = (row[near + i] + row[far + i]) / 2;
    }
  }
}

}  // namespace

void DrawSlideAway(const Pictures& pictures, double progress) {
  const int edge = Travel(pictures, 1 - progress);
  CopyColumns(pictures.first, pictures.width() - edge, pictures.output, 0, edge);
  CopyColumns(pictures.second, edge, pictures.output, edge, pictures.width());
}

void DrawSlidePush(const Pictures& pictures, double progress) {
  const int edge = Travel(pictures, 1 - progress);
  CopyColumns(pictures.first, pictures.width() - edge, pictures.output, 0, edge);
  CopyColumns(pictures.second, 0, pictures.output, edge, pictures.width());
}

void DrawSlideSwap(const Pictures& pictures, double progress) {
  const int edge = Travel(pictures, 1 - progress);
  const int shift = std::min(edge, pictures.width() - edge);
  CopyColumns(pictures.first, shift, pictures.output, 0, edge);
  CopyColumns(pictures.second, edge - shift, pictures.output, edge, pictures.width());
}

void DrawStretchOver(const Pictures& pictures, double progress) {
  const int edge = Travel(pictures, progress);
  SqueezeColumns(pictures.second, pictures.output, 0, edge);
  CopyColumns(pictures.first, edge, pictures.output, edge, pictures.width());
}

void DrawStretchPush(const Pictures& pictures, double progress) {
  const int edge = Travel(pictures, progress);
  SqueezeColumns(pictures.second, pictures.output, 0, edge);
  SqueezeColumns(pictures.first, pictures.output, edge, pictures.width());
}

}  // namespace media
