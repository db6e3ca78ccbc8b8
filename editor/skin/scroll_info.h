#pragma once

#include <algorithm>

#include "platform/ui/message.h"

namespace editor {

// The low word of WM_SKIN_SCROLL and WM_VSCROLL. On a horizontal bar, up is left.
enum class ScrollCode {
  LineUp,
  LineDown,
  PageUp,
  PageDown,
  ThumbPosition,
  ThumbTrack,
  Top,
  Bottom
};

constexpr WPARAM ScrollParam(ScrollCode code, int thumb_position = 0) {
  return ui::MakeParam(static_cast<int>(code), thumb_position);
}

constexpr ScrollCode ScrollCodeOf(WPARAM wparam) { return ScrollCode{ui::LowWord(wparam)}; }

struct ScrollInfo {
  int min = 0;
  int max = 0;
  int page = 0;
  int position = 0;
  int track_position = 0;  // Where the thumb was last dragged to, in full.

  // The position at which the page reaches the end of the range.
  constexpr int LastPosition() const { return std::max(min, max - page + 1); }
  bool operator==(const ScrollInfo&) const = default;
};

// Which fields of a ScrollInfo to set.
constexpr unsigned SIF_RANGE = 0x1;
constexpr unsigned SIF_PAGE = 0x2;
constexpr unsigned SIF_POS = 0x4;

// The position that a scroll request asks for, not yet clamped. `thumb_position` is the answer to
// the two thumb codes, and `line` the length of one step.
constexpr int ScrolledPosition(const ScrollInfo& info, ScrollCode code, int thumb_position,
                               int line = 1) {
  switch (code) {
    case ScrollCode::LineUp:
      return info.position - line;
    case ScrollCode::LineDown:
      return info.position + line;
    case ScrollCode::PageUp:
      return info.position - info.page;
    case ScrollCode::PageDown:
      return info.position + info.page;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
      return thumb_position;
    case ScrollCode::Top:
      return info.min;
    case ScrollCode::Bottom:
      return info.max;
  }
  return info.position;
}

}  // namespace editor
