/*
 * Keeps the timeline's zoom, scroll position and play cursor, and repaints from them. View()
 * builds its mapping between times and dots from the present zoom and scroll bar at each call, so
 * a copy taken before a scroll is out of date after it. Track lengths are not pushed in: painting
 * asks the main dialog for them and adjusts the scroll bar when the longest has changed. Scroll
 * and zoom notices arrive through WindowProc.
 */
#include "editor/storyboard/timeline.h"

#include <algorithm>

#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "editor/skin/bitmap_painter.h"
#include "editor/storyboard/timeline_painter.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr QRect kZoomInRect = ui::Edges(96, 3, 139, 17);
constexpr QRect kZoomOutRect = ui::Edges(145, 3, 188, 17);

// Scrolling by whole units keeps the ruler's ticks on round times.
constexpr int kStep = TimelineView::kDotsPerUnit;

// One dot becomes a whole step, while an exact multiple stays as it is.
int RoundUpToStep(int64_t dots) { return static_cast<int>((dots + kStep - 1) / kStep * kStep); }

}  // namespace

void CStoryTimeLine::SetPlayPosition(media::Time position) {
  if (position == play_position_) return;
  const TimelineView view = View();
  const QRect before = PlayCursorRect(view, std::exchange(play_position_, position));
  const QRect after = PlayCursorRect(view, position);
  if (after != before) update(QRegion(before) + after);
  // Scrolling is left out when there is no cursor, when it is still in view, and during a drag,
  // where it would move the story under the pointer.
  if (position < 0 || !after.isEmpty() || HasCapture()) return;

  // A hidden timeline is not painted, so its range may be out of date.
  UpdateScrollRange(false);
  const int64_t centred = view.TimeToDots(position) - view.RulerRect().width() / 2;
  // Rounds down to a whole step, so the cursor lands at the middle or less than a step to its
  // right. Near the start of the story the position stops at 0.
  scroll_bar_->SetScrollPos(static_cast<int>(std::max<int64_t>(centred, 0) / kStep * kStep));
  update();
}

LRESULT CStoryTimeLine::WindowProc(int message, WPARAM wparam, LPARAM) {
  if (message == WM_SKIN_SCROLL) OnScrollNotify(ScrollCodeOf(wparam));
  if (message == WM_SKIN_BUTTON) OnButtonNotify(static_cast<int>(wparam));
  return 0;
}

void CStoryTimeLine::OnCreate() {
  drop_target_.Register(this);
  const int bar_height =
      CImageBitmapPainter::GetBitmapSize(kTimelineScrollBarBitmaps.track).height();
  scroll_bar_ = ui::CreateChild<CImageScrollBar>(
      this, ui::Edges(0, height() - bar_height, width(), height()), 0, Qt::Horizontal);
  scroll_bar_->SetBitmaps(kTimelineScrollBarBitmaps);
  UpdateScrollRange(true);
  ui::CreateChild<CWndButton>(this, kZoomInRect, kZoomInId, kZoomInBitmaps);
  ui::CreateChild<CWndButton>(this, kZoomOutRect, kZoomOutId, kZoomOutBitmaps);
}

void CStoryTimeLine::OnPaint(QPainter& painter) {
  // Comes before View() is taken, since View() reads the scroll bar that this call may set.
  UpdateScrollRange(false);
  CImageBitmapPainter::DrawViaMemoryDC(
      painter, compact_ ? SkinBitmap::TimelineCompact : SkinBitmap::TimelineLarge, rect());
  const TimelineView view = View();
  TimelinePainter timeline(painter, view, MainDialog(), thumbnails_);
  timeline.DrawTracks();
  timeline.DrawLabels();
  timeline.DrawPlayCursor(play_position_);
}

void CStoryTimeLine::Send(int message, WPARAM wparam, LPARAM lparam) const {
  ui::SendMessage(MainDialog(), message, wparam, lparam);
}

// `force` serves the cases where the length is unchanged but the bar still needs setting. At
// creation longest_track_ already equals the 0 of an empty story, and a zoom step turns the same
// time into another number of dots.
void CStoryTimeLine::UpdateScrollRange(bool force) {
  media::Time longest = 0;
  for (const engine::Track track : kTimelineTracks) {
    longest = std::max(longest, QueryTrackLength(MainDialog(), track));
  }
  if (std::exchange(longest_track_, longest) == longest && !force) return;

  const int64_t dots = View().TimeToDots(longest);
  const int shown_dots = View().RulerRect().width();
  if (dots > shown_dots) {
    scroll_bar_->SetScrollInfo({.max = RoundUpToStep(dots), .page = shown_dots - 1},
                               SIF_RANGE | SIF_PAGE);
  } else {
    scroll_bar_->SetScrollInfo({});
  }
  scroll_bar_->EnableScrollBar(dots > shown_dots);
}

void CStoryTimeLine::OnScrollNotify(ScrollCode code) {
  // Goes out before the scrolling, because a play position that kept moving outside the view would
  // make SetPlayPosition scroll back to it.
  Send(WM_PREVIEW_PAUSE);
  const ScrollInfo& info = scroll_bar_->GetScrollInfo();
  const int position = ScrolledPosition(info, code, info.track_position, kStep);
  if (scroll_bar_->SetScrollPos(RoundUpToStep(position))) update();
}

void CStoryTimeLine::OnButtonNotify(int id) {
  if (id != kZoomInId && id != kZoomOutId) return;
  // Zoom 0 is the finest, so zooming in counts down. Each button is disabled at its own end of the
  // range.
  zoom_ = std::clamp(zoom_ + (id == kZoomInId ? -1 : 1), 0, TimelineView::kCoarsestZoom);
  SetDlgButtonDisabled(*this, kZoomInId, zoom_ == 0);
  SetDlgButtonDisabled(*this, kZoomOutId, zoom_ == TimelineView::kCoarsestZoom);
  UpdateScrollRange(true);
  update();
}

}  // namespace editor
