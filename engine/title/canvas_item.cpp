/*
 * Converts a canvas item between dots and canvas units as the zoom changes, and places the shifted
 * copy that serves as a shadow.
 */
#include "engine/title/canvas_item.h"

#include <algorithm>
#include <cmath>

namespace engine {

int RoundCoordinate(double value) {
  constexpr double kFarthest = 1 << 28;
  // The limit comes before the rounding because the result must fit an int; at 2^28, even seven
  // such values can be added.
  return static_cast<int>(std::lround(std::clamp(value, -kFarthest, kFarthest)));
}

os::Rect ScaleRect(const os::Rect& rect, double scale) {
  return {RoundCoordinate(rect.left * scale), RoundCoordinate(rect.top * scale),
          RoundCoordinate(rect.right * scale), RoundCoordinate(rect.bottom * scale)};
}

void CCanvasItem::SetBounds(const os::Rect& bounds, bool /*keep_envelope*/) {
  bounds_ = bounds;
  rect_ = ScaleRect(bounds, 1 / scale_);
  bounds_valid_ = true;
}

void CCanvasItem::Rescale(double scale) {
  // Fresh bounds are the better source, as the rectangle has been rounded once already.
  const os::Rect bounds =
      bounds_valid_ ? ScaleRect(bounds_, scale / scale_) : ScaleRect(rect_, scale);
  scale_ = scale;
  // The scale must be set first, as this call divides by it. Naming the class keeps an override
  // from running here.
  CCanvasItem::SetBounds(bounds, true);
  // These bounds are themselves rounded, so the next zoom starts from the rectangle again.
  bounds_valid_ = false;
}

void CPlacedItem::SetOffset(int x, int y) {
  x_offset_ = x;
  y_offset_ = y;
}

os::Rect CPlacedItem::GetOffsetRect() const {
  const os::Rect& rect = GetCanvasRect();
  return {rect.left + x_offset_, rect.top + y_offset_, rect.right + x_offset_,
          rect.bottom + y_offset_};
}

}  // namespace engine
