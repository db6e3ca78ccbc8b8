/*
 * Paints the first clips as a row of small thumbnails with a frame over the strip's range, and
 * turns a drag of that frame into scrolling. The range itself lives in the panel, which also
 * limits each requested step.
 */
#include "editor/storyboard/navigator.h"

#include <algorithm>

#include "editor/protocol/story_queries.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr int kCapacity = 30;
constexpr QRect kFirstThumbnail(3, 1, 20, 15);
constexpr int kPitch = kFirstThumbnail.width() + 2;
constexpr int kFrameHeight = 17;
constexpr QColor kFrameColor = ui::ToColor(0x00FF00);

}  // namespace

void CStoryNavigatorWnd::OnPaint(QPainter& painter) {
  CImageBitmapPainter::DrawViaMemoryDC(painter, background_);
  for (int clip = 0; clip < std::min(panel_.count(), kCapacity); ++clip) {
    thumbnails_.Draw(painter, kFirstThumbnail.translated(kPitch * clip, 0),
                     QueryClipInfo(panel_.parentWidget(), clip).thumbnail);
  }
  ui::FrameRect(painter, RangeFrame(), kFrameColor);
}

void CStoryNavigatorWnd::OnLButtonDown(QPoint point) {
  if (!RangeFrame().contains(point)) return;
  last_x_ = point.x();
  SetCapture();
}

void CStoryNavigatorWnd::OnMouseMove(QPoint point) {
  if (!HasCapture()) return;
  // The division drops anything short of a whole pitch of 22 dots. last_x_ stays put until the
  // range changes, so slow movements still add up to a step.
  if (!panel_.SetFirstVisible(panel_.first_visible() + (point.x() - last_x_) / kPitch)) return;
  last_x_ = point.x();
  // Only the navigator asks for a repaint during the drag; the strip and the scroll buttons follow
  // when the capture ends.
  update();
}

QRect CStoryNavigatorWnd::RangeFrame() const {
  return {kFirstThumbnail.x() + kPitch * panel_.first_visible(), 0, kPitch * panel_.cells(),
          kFrameHeight};
}

}  // namespace editor
