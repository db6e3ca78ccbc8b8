/*
 * Ties rows to a scroll bar whose position is the only record of the top row. A new size or count
 * goes through UpdateScrollRange and a new position through ScrollTo, and both repaint. Resizing
 * and scrolling also call OnVisibleRowsChanged, so that derived lists can renew what depends on
 * the rows in view.
 */
#include "editor/lists/scroll_list.h"

#include <QPainter>

namespace editor {
namespace {

constexpr int kScrollBarWidth = 14;

}  // namespace

QRect CScrollListWnd::ListRect() const { return rect().adjusted(0, 0, -kScrollBarWidth, 0); }

QRect CScrollListWnd::ScrollBarRect() const {
  return {width() - kScrollBarWidth, 0, kScrollBarWidth, height()};
}

void CScrollListWnd::OnCreate() {
  scroll_bar_ = ui::CreateChild<CImageScrollBar>(this, ScrollBarRect(), kScrollBarId, Qt::Vertical);
  scroll_bar_->SetBitmaps(kListScrollBarBitmaps);
}

void CScrollListWnd::OnSize() {
  scroll_bar_->setGeometry(ScrollBarRect());
  UpdateScrollRange();
  OnVisibleRowsChanged();
}

void CScrollListWnd::UpdateScrollRange() {
  // Items may be set before OnCreate has made the bar; OnSize sets the range later.
  if (!scroll_bar_) return;
  // With 12 items and 5 visible rows, the bar gets a max of 11 and a page of 5.
  const bool scrolls = GetCount() > VisibleRows();
  scroll_bar_->SetScrollInfo(
      scrolls
          ? ScrollInfo{.max = GetCount() - 1, .page = VisibleRows(), .position = GetListScrollPos()}
          : ScrollInfo{});
  scroll_bar_->EnableScrollBar(scrolls);
  update();
}

bool CScrollListWnd::ScrollTo(int position) {
  // Callers use the false result to leave their selection alone when the list did not move.
  if (!scroll_bar_->IsScrollBarEnabled() || !scroll_bar_->SetScrollPos(position)) return false;
  OnVisibleRowsChanged();
  update();
  return true;
}

LRESULT CScrollListWnd::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  if (message == ui::WM_VSCROLL || (message == WM_SKIN_SCROLL && lparam != 0)) {
    ScrollTo(
        ScrolledPosition(scroll_bar_->GetScrollInfo(), ScrollCodeOf(wparam), ui::HighWord(wparam)));
  }
  return 0;
}

void CScrollListWnd::OnPaint(QPainter& painter) {
  // Clipping keeps wide rows from being painted under the scroll bar.
  painter.setClipRect(ListRect());
  painter.fillRect(ListRect(), kListBackground);
  painter.setPen(Qt::black);
  DrawRows(painter);
}

}  // namespace editor
