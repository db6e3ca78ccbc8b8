/*
 * Shows a value as a partly filled bar and turns pointer positions back into values. Dragging only
 * notifies the parent; the picture changes when SetValue is called.
 */
#include "editor/skin/level_bar.h"

#include <algorithm>

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/interpolate.h"

namespace editor {

void CLevelBarWnd::SetBitmaps(SkinBitmap background, SkinBitmap fill) {
  background_ = background;
  fill_ = fill;
}

void CLevelBarWnd::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  update();
}

void CLevelBarWnd::SetValue(int value) {
  value_ = value;
  update();
}

void CLevelBarWnd::OnPaint(QPainter& painter) {
  CImageBitmapPainter::Draw(painter, background_, rect());
  // In a range of 0 to 200, a value of 50 fills 25 of 100 dots. An empty range fills nothing.
  const auto filled_width = static_cast<int>(Interpolate(0, width(), value_ - min_, max_ - min_));
  const QRect filled(0, 0, filled_width, height());
  // The test is needed because Draw takes an empty target for the bitmap's full size.
  if (!filled.isEmpty()) CImageBitmapPainter::Draw(painter, fill_, filled, filled);
}

void CLevelBarWnd::OnLButtonDown(QPoint point) {
  SetCapture();
  OnMouseMove(point);
}

void CLevelBarWnd::OnMouseMove(QPoint point) {
  if (!HasCapture()) return;
  // Dragging past either end gives exactly min or max.
  const int x = std::clamp(point.x(), 0, width());
  const auto value = static_cast<int>(Interpolate(min_, max_ - min_, x, width()));
  SendToParent(WM_SKIN_LEVEL, ui::MakeParam(0, value), ui::ToParam(this));
}

}  // namespace editor
