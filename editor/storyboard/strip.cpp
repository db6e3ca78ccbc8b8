/*
 * Draws the panel's range of clips cell by cell, and turns presses and drops into messages to the
 * main dialog. Apart from scaled thumbnails it stores nothing about the clips: range and count
 * come from the panel, and the details are queried at each paint or tooltip. ClipAt maps a point
 * to a clip for presses, drops and tooltips alike. A press asks for an editor if it hits the place
 * of a mark; elsewhere it selects the clip and offers it for dragging, and dropping it on the
 * strip again ends as a move.
 */
#include "editor/storyboard/strip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include "editor/protocol/drag_source.h"
#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

using Painter = CImageBitmapPainter;
using ui::Edges;

// The parts of a cell, from its corner.
constexpr QRect kCell(0, 0, 106, CStoryBoardStrip::kCellHeight);
constexpr QRect kPictureMark = Edges(4, 3, 15, 14);
constexpr QRect kTransitionMark = Edges(90, 3, 101, 14);
constexpr QRect kNumber = Edges(0, 3, 108, 16);
constexpr QRect kMarksBar = Edges(13, 17, 93, 21);
constexpr QRect kThumbnail = Edges(12, 27, 92, 87);

constexpr int kNumberFontHeight = 12;
constexpr int kMissingFontHeight = -36;
constexpr QColor kTrimmedColor = ui::ToColor(0xB5D000);
constexpr QColor kOverlapBeforeColor = ui::ToColor(0x8080FF);
constexpr QColor kOverlapAfterColor = ui::ToColor(0xFF5ACF);

constexpr media::Time kDroppedTransitionLength = 3 * media::kSecond;

// The bar stands for the whole source; what stays white plays on its own.
void DrawMarksBar(QPainter& painter, const StoryItemInfo& info) {
  // Rounds to the nearest dot: on the bar's 80 dots, 33 percent is 26.4 and gives 26.
  const auto dots = [](int percent) { return (kMarksBar.width() * percent + 50) / 100; };
  const auto fill = [&](int offset, int width, const QColor& color) {
    const QRect part(kMarksBar.x() + offset, kMarksBar.y(), width, kMarksBar.height());
    // A part may begin before the bar: with the out point at 5 percent and 10 percent of overlap
    // after, it starts at 4 - 8 = -4. Cutting it to the bar keeps the colour off the rest of the
    // cell.
    if (!part.isEmpty()) painter.fillRect(part & kMarksBar, color);
  };
  const int in = dots(info.in_percent);
  const int out = kMarksBar.width() - dots(100 - info.out_percent);
  const int overlap_after = dots(info.overlap_after_percent);
  // White goes down first and the parts cover it, a later one hiding an earlier one where they
  // meet. With in 25, out 75 and 10 percent of overlap on each side, dots 0 to 20 and 60 to 80 are
  // trimmed, 20 to 28 and 52 to 60 overlap, and 28 to 52 stay white.
  painter.fillRect(kMarksBar, Qt::white);
  fill(0, in, kTrimmedColor);
  fill(in, dots(info.overlap_before_percent), kOverlapBeforeColor);
  fill(out, kMarksBar.width() - out, kTrimmedColor);
  fill(out - overlap_after, overlap_after, kOverlapAfterColor);
}

}  // namespace

LRESULT CStoryBoardStrip::WindowProc(int message, WPARAM, LPARAM) {
  if (message == WM_STORYBOARD_REFRESH) update();
  return 0;
}

bool CStoryBoardStrip::OnDrop(const QMimeData& data, DropEffect, QPoint point) {
  using enum DragFormat;
  if (!rect().contains(point)) return false;
  // Behind the last clip the position is at or past the end, which means appending.
  const int clip = ClipAt(point);
  // The panel's last cell serves for any empty one: with 3 clips in 6 cells, a drop on the fourth
  // cell gives position 5.
  const int position = clip >= 0 ? clip : panel_.first_visible() + panel_.cells() - 1;
  // The first format present decides, even if its data then turns out to be unusable; later ones
  // are not tried.
  for (const DragFormat format : {Movie, TitlePicture, TvRecording, Effect, StoryList}) {
    if (IsDataAvailable(data, format)) return SendDrop(data, format, position);
  }
  return false;
}

void CStoryBoardStrip::OnPaint(QPainter& painter) {
  painter.setPen(Qt::white);
  // The translation adds up from cell to cell, so DrawClip must leave the painter's transform as
  // it found it.
  for (int cell = 0; cell < panel_.cells(); ++cell, painter.translate(kCellPitch, 0)) {
    if (const int clip = panel_.first_visible() + cell; clip < panel_.count()) {
      DrawClip(painter, clip);
    } else {
      Painter::Draw(painter, SkinBitmap::Cell, kCell);
    }
  }
}

void CStoryBoardStrip::OnLButtonDown(QPoint point) {
  const int clip = ClipAt(point);
  if (clip < 0) return;
  // For example, x = 200 is dot 92 of the second cell, which at a height of 5 lies on the
  // transition mark. Only the place counts, whether or not the mark is drawn for this clip.
  const QPoint in_cell(point.x() % kCellPitch, point.y());
  if (kPictureMark.contains(in_cell)) {
    panel_.SendToParent(WM_STORY_EDIT_PICTURE, clip);
  } else if (kTransitionMark.contains(in_cell)) {
    panel_.SendToParent(WM_STORY_EDIT_TRANSITION, clip);
  } else {
    panel_.SelectClip(clip);
    StartDrag(clip);
  }
}

bool CStoryBoardStrip::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return CWndOleDrop::event(event);
  ShowToolTip(*static_cast<QHelpEvent*>(event));
  return true;
}

int CStoryBoardStrip::ClipAt(QPoint point) const {
  const int clip = panel_.first_visible() + point.x() / kCellPitch;
  // The rectangle test is needed on the left too: -50 / 108 is 0 in integer division, which would
  // pass for the first cell.
  return rect().contains(point) && clip < panel_.count() ? clip : -1;
}

void CStoryBoardStrip::DrawClip(QPainter& painter, int clip) {
  const StoryItemInfo info = QueryClipInfo(panel_.parentWidget(), clip);
  Painter::Draw(painter, info.selected ? SkinBitmap::SelectedCell : SkinBitmap::Cell, kCell);
  // Set again for each clip, because an invalid one leaves the font of its question mark behind.
  painter.setFont(ui::GothicFont(kNumberFontHeight));
  painter.drawText(kNumber, Qt::AlignHCenter, QString::asprintf("%2d", clip + 1));
  if (info.has_title_picture) Painter::Draw(painter, SkinBitmap::PictureMark, kPictureMark);
  if (info.transition_effect != 0) {
    Painter::Draw(painter, SkinBitmap::TransitionMark, kTransitionMark);
  }
  DrawMarksBar(painter, info);
  thumbnails_.Draw(painter, kThumbnail, info.thumbnail);
  if (!info.valid) {
    painter.setFont(ui::GothicFont(kMissingFontHeight));
    painter.drawText(kThumbnail, Qt::AlignCenter, "?");
  }
}

void CStoryBoardStrip::ShowToolTip(const QHelpEvent& event) {
  const int clip = ClipAt(event.pos());
  if (clip < 0) return QToolTip::hideText();
  QString name = QString::fromStdString(QueryClipInfo(panel_.parentWidget(), clip).name);
  // Qt would take a name such as "<b>" for markup.
  if (Qt::mightBeRichText(name)) name = Qt::convertFromPlainText(name);
  const QRect cell = kCell.translated(kCellPitch * (clip - panel_.first_visible()), 0);
  // Cells are 106 wide at a pitch of 108, so the gap belongs to a clip for ClipAt but gets no
  // tooltip. Given the cell, Qt hides the text once the pointer leaves it.
  if (cell.contains(event.pos())) QToolTip::showText(event.globalPos(), name, this, cell);
}

void CStoryBoardStrip::StartDrag(int clip) {
  OfferDrag(*this, DragFormat::StoryList, ToStoryListBytes(clip));
}

bool CStoryBoardStrip::SendDrop(const QMimeData& data, DragFormat format, int position) const {
  if (format == DragFormat::StoryList) {
    const std::optional<int> moved = TakeStoryListClip(data);
    if (moved) panel_.SendToParent(WM_STORY_MOVE_ITEM, position, *moved);
    return moved.has_value();
  }
  auto block = TakeDragItem(data, format);
  if (!block) return false;
  if (format == DragFormat::Effect) {
    TransitionDropRecord transition{kDroppedTransitionLength, block->effect_code};
    // The record is a local variable and the message carries its address, so the receiver has to
    // be done with it when the call returns.
    panel_.SendToParent(WM_STORY_SET_TRANSITION, position, ui::ToParam(&transition));
    return true;
  }
  // Story lists and effects have returned above, which leaves recordings for the last branch. A
  // format newly added to the loop in OnDrop would land there too.
  const int message = format == DragFormat::Movie          ? WM_STORY_INSERT_CLIP
                      : format == DragFormat::TitlePicture ? WM_STORY_SET_PICTURE
                                                           : WM_STORY_INSERT_TV;
  panel_.SendToParent(message, position, ui::ToParam(&*block));
  return true;
}

}  // namespace editor
