#include "platform/os/geometry.h"

#include <algorithm>
#include <cstdint>

namespace os {

Rect FitRectKeepAspect(const Rect& frame, const Rect& source) {
  if (source.IsEmpty() || frame.IsEmpty()) return {frame.left, frame.top, frame.left, frame.top};

  // Whole-number arithmetic, so that rounding never costs the limiting side its last dot.
  const auto scaled = [](int64_t length, int to, int from) {
    return static_cast<int>(length * to / from);
  };
  const int width =
      std::min(frame.Width(), scaled(source.Width(), frame.Height(), source.Height()));
  const int height =
      std::min(frame.Height(), scaled(source.Height(), frame.Width(), source.Width()));
  const int left = frame.left + (frame.Width() - width) / 2;
  const int top = frame.top + (frame.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace os
