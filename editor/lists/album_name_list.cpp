/*
 * Draws the names from the scroll position down and lets the mouse move the selection. A press
 * takes the capture and is then handled as a move; moves count only while the capture is held, so
 * the release handles its last point before giving it up. Dragging above or below the list scrolls
 * one row per mouse move.
 */
#include "editor/lists/album_name_list.h"

#include <QPainter>

#include "editor/protocol/messages.h"
#include "platform/ui/text_line.h"

namespace editor {
namespace {

constexpr QColor kSelectedRow = ui::ToColor(0x909090);
constexpr QMargins kTextMargins(6, 0, 4, 0);

}  // namespace

void CImageTextListWnd::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  UpdateScrollRange();
}

void CImageTextListWnd::SetSelection(int index) {
  // The exchange returns the old index, so choosing the same row again does not repaint.
  if (std::exchange(selection_, index) != index) update();
}

void CImageTextListWnd::DrawRows(QPainter& painter) {
  QRect row(0, 0, ListRect().width(), nominal_row_height());
  const int end = std::min(GetListScrollPos() + VisibleRows(), GetCount());
  for (int index = GetListScrollPos(); index < end; ++index) {
    if (index == selection_) painter.fillRect(row, kSelectedRow);
    painter.setPen(index == selection_ ? Qt::white : Qt::black);
    ui::DrawTextLine(painter, row - kTextMargins, items_[index]);
    row.translate(0, row.height());
  }
}

void CImageTextListWnd::OnLButtonDown(QPoint point) {
  SetCapture();
  OnMouseMove(point);
}

void CImageTextListWnd::OnMouseMove(QPoint point) {
  if (!HasCapture()) return;
  const int top = GetListScrollPos();
  if (ListRect().contains(point)) {
    // With rows 20 high and row 3 at the top, y = 45 gives index 5. A point below the last name
    // leaves the selection alone.
    const int index = top + point.y() / nominal_row_height();
    if (index < GetCount()) SetSelection(index);
  } else if (point.y() < 0) {
    if (ScrollTo(top - 1)) SetSelection(GetListScrollPos());
  } else if (point.y() >= height()) {
    // The position is read again after scrolling: if the top row is now 4 and 5 rows are visible,
    // row 8 is selected. At the end of the range ScrollTo fails and the selection stays.
    if (ScrollTo(top + 1)) SetSelection(GetListScrollPos() + VisibleRows() - 1);
  }
}

void CImageTextListWnd::OnLButtonUp(QPoint point) {
  OnMouseMove(point);
  ReleaseCapture();
}

void CImageTextListWnd::OnLButtonDblClk(QPoint) {
  ui::PostMessage(parentWidget(), WM_SHOW_VIDEO_ALBUM);
}

}  // namespace editor
