/*
 * Paints a slice of the rows that starts at top_row_ and maps a click back to a row from the same
 * start. Resting on an arrow sets scroll_step_, and a timer then moves top_row_ by it until the
 * pointer leaves. Choose returns chosen_ once the modal run has ended.
 */
#include "editor/dialogs/string_list_popup.h"

#include <QPainter>
#include <algorithm>

#include "editor/skin/bitmap_painter.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr QRect kList = ui::Edges(17, 44, 137, 244);
constexpr QRect kUpArrow = ui::Edges(17, 26, 137, 42);
constexpr QRect kDownArrow = ui::Edges(17, 246, 137, 262);
constexpr int kRowHeight = 20;
constexpr int kRowsShown = kList.height() / kRowHeight;
constexpr int kTextMargin = 4;
constexpr int kFontHeight = -12;
constexpr int kScrollTimer = 1;
constexpr int kScrollPeriodMs = 150;

}  // namespace

CStringListPopup::CStringListPopup(QStringList rows, QWidget* parent)
    : CSkinDialog(Kind::Popup, parent), rows_(std::move(rows)) {
  // Only a window of this type is told of the clicks outside it.
  setWindowFlags(Qt::Popup);
  setWindowTitle("一覧から選ぶ");
}

int CStringListPopup::Choose() {
  DoModal();
  return chosen_;
}

void CStringListPopup::OnInitDialog() {
  // Takes the larger of each dimension, so that the lower arrow stays inside the window even with
  // a smaller picture.
  setFixedSize(CImageBitmapPainter::GetBitmapSize(SkinBitmap::PopupList)
                   .expandedTo({ui::RightEdge(kDownArrow), ui::BottomEdge(kDownArrow)}));
  CenterWindow();
}

void CStringListPopup::OnPaint(QPainter& painter) {
  CImageBitmapPainter::Draw(painter, SkinBitmap::PopupList);
  CImageBitmapPainter::Draw(painter, SkinBitmap::PopupListUp, kUpArrow);
  CImageBitmapPainter::Draw(painter, SkinBitmap::PopupListDown, kDownArrow);
  painter.setFont(ui::GothicFont(kFontHeight));
  painter.setPen(Qt::black);
  QRect box(kList.x() + kTextMargin, kList.y(), kList.width() - 2 * kTextMargin, kRowHeight);
  for (const QString& row : rows_.mid(top_row_, kRowsShown)) {
    painter.drawText(box, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(row, Qt::ElideRight, box.width()));
    box.translate(0, kRowHeight);
  }
}

void CStringListPopup::OnMouseMove(QPoint point) {
  const int step = kUpArrow.contains(point) ? -1 : kDownArrow.contains(point) ? 1 : 0;
  // Moves within the same area end here; restarting the timer on each would put off the scrolling
  // while the pointer moves.
  if (std::exchange(scroll_step_, step) == step) return;
  if (step == 0) return KillTimer(kScrollTimer);
  SetTimer(kScrollTimer, kScrollPeriodMs);
}

void CStringListPopup::OnLButtonDown(QPoint point) {
  chosen_ = RowAt(point);
  // A click on an arrow or the frame gives kNoRow but lies inside, so the list stays open.
  if (chosen_ != kNoRow || !rect().contains(point)) EndDialog(chosen_);
}

void CStringListPopup::OnTimer(int) {
  // With 25 rows and ten shown the last top row is 15; a list that fits gives 0 and cannot scroll.
  const int last_top_row = std::max(0, static_cast<int>(rows_.size()) - kRowsShown);
  top_row_ = std::clamp(top_row_ + scroll_step_, 0, last_top_row);
  update(kList);
}

int CStringListPopup::RowAt(QPoint point) const {
  const int row = top_row_ + (point.y() - kList.y()) / kRowHeight;
  // contains() matters just above the list too, where -5 / 20 truncates to 0 and would pass for
  // the top row.
  return kList.contains(point) && row < rows_.size() ? row : kNoRow;
}

}  // namespace editor
