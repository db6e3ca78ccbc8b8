#include "stream_tool/stream/gap_meter.h"

#include <cstdlib>

#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {
namespace {

// Gaps count in half pictures, so that jitter in the stamps does not add up.
constexpr int64_t kHalfPicture = 1502;

}  // namespace

bool GapMeter::Examine(int64_t pts, int64_t shown_before) {
  const int64_t origin = pts - shown_before;
  const int64_t gap = origin - origin_.value_or(origin);
  origin_ = origin;
  if (std::abs(gap) > kTicksPerSecond) return false;
  deficit_ += (gap + kHalfPicture / 2) / kHalfPicture * kHalfPicture;
  return true;
}

bool GapMeter::TakePicture() {
  if (deficit_ < kPicturePeriod) return false;
  deficit_ -= kPicturePeriod;
  return true;
}

}  // namespace stream_tool
