#pragma once

#include <cstdint>

#include "platform/ui/window.h"

class QMimeData;

namespace editor {

using DropEffect = uint32_t;
constexpr DropEffect DROPEFFECT_NONE = 0;
constexpr DropEffect DROPEFFECT_COPY = Qt::CopyAction;
constexpr DropEffect DROPEFFECT_MOVE = Qt::MoveAction;
constexpr DropEffect DROPEFFECT_LINK = Qt::LinkAction;
constexpr DropEffect DROPEFFECT_SCROLL = 0x8000'0000;
constexpr DropEffect kUseOnDrop = 0xFFFF'FFFF;

// Which way a drag near the window's edges asks it to scroll.
struct DragScrollCode {
  enum Step : uint8_t { kBack = 0, kForward = 1, kNone = 0xFF };

  Step horizontal = kNone;
  Step vertical = kNone;

  bool operator==(const DragScrollCode&) const = default;
};

// A window that can take part in a drag. It hears of one only once a CWndOleDropTarget is
// registered for it.
class CWndOleDrop : public ui::CWnd {
 public:
  using CWnd::CWnd;

  virtual DropEffect OnDragEnter(const QMimeData&, Qt::KeyboardModifiers, QPoint) {
    return DROPEFFECT_MOVE;
  }
  virtual void OnDragLeave() {}
  virtual DropEffect OnDragOver(const QMimeData&, Qt::KeyboardModifiers, QPoint) {
    return DROPEFFECT_MOVE;
  }

  // The effect that the drop had, or kUseOnDrop to leave it to OnDrop.
  virtual DropEffect OnDropEx(const QMimeData&, DropEffect /*usual*/, DropEffect /*allowed*/,
                              QPoint) {
    return kUseOnDrop;
  }

  // Whether the window can scroll that way; it does so only when `do_scroll` is set.
  virtual bool OnScroll(DragScrollCode, bool /*do_scroll*/) { return false; }

  // Whether the drop was taken.
  virtual bool OnDrop(const QMimeData&, DropEffect, QPoint) { return false; }

  // DROPEFFECT_SCROLL leaves the scrolling near the edges to the drop target.
  virtual DropEffect OnDragScroll(Qt::KeyboardModifiers, QPoint) { return DROPEFFECT_SCROLL; }
};

}  // namespace editor
