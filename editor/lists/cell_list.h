#pragma once

#include "editor/lists/scroll_list.h"

namespace editor {

// A list of things to drag, one to a row. The rows that fit share the whole height, and each has
// its contents centred in it.
class CCellListWnd : public CScrollListWnd {
 public:
  // The index of the row at that point, which need not be an item's.
  int HitTest(QPoint point) const { return GetListScrollPos() + point.y() / CellHeight(); }

 protected:
  // `font_height` as in LOGFONT.
  CCellListWnd(int nominal_row_height, int font_height)
      : CScrollListWnd(nominal_row_height), font_height_(font_height) {}

  int CellHeight() const { return std::max(height() / VisibleRows(), 1); }

  // The painter's origin is the cell's top-left corner.
  virtual void DrawItem(QPainter& painter, int index) = 0;
  virtual void OfferItem(int index) = 0;

  void DrawRows(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;

 private:
  int font_height_;
};

}  // namespace editor
