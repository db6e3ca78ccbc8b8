/*
 * Draws and hit-tests rows stretched to fill the window, while the derived class supplies their
 * contents.
 */
#include "editor/lists/cell_list.h"

#include <QPainter>

#include "platform/ui/font.h"

namespace editor {

void CCellListWnd::DrawRows(QPainter& painter) {
  painter.setFont(ui::GothicFont(font_height_));
  // At a height of 200 and a nominal 56, three rows of 66 fit, and contents start 5 pixels down.
  painter.translate(QPoint(0, (CellHeight() - nominal_row_height()) / 2));
  // In that case the 2 pixels left at the bottom belong to a fourth row, which is drawn too.
  const int end = std::min(HitTest(rect().bottomLeft()) + 1, GetCount());
  for (int index = GetListScrollPos(); index < end; ++index) {
    DrawItem(painter, index);
    painter.translate(0, CellHeight());
  }
}

void CCellListWnd::OnLButtonDown(QPoint point) {
  setFocus();
  const int index = HitTest(point);
  if (index >= 0 && index < GetCount()) OfferItem(index);
}

}  // namespace editor
