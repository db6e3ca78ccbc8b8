#pragma once

namespace os {

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

// The largest rectangle of the source's aspect ratio inside the frame, centred. An empty source
// gives an empty rectangle.
Rect FitRectKeepAspect(const Rect& frame, const Rect& source);

}  // namespace os
