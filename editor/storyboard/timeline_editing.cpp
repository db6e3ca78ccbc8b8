// The timeline under the mouse: selecting, dragging, seeking and dropping.

#include <algorithm>

#include "editor/protocol/drag_data.h"
#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "editor/storyboard/timeline.h"
#include "editor/storyboard/timeline_drag.h"

namespace editor {
namespace {

using engine::Track;

constexpr int kAutoScrollTimer = 10;
constexpr int kAutoScrollPeriod = 5;
constexpr int kSnapDots = 8;
constexpr int kLevelStep = 50;

}  // namespace

void CStoryTimeLine::OnLButtonDown(QPoint point) {
  const TimelineHit hit = HitTest(View(), MainDialog(), point);
  if (hit.part == TimelinePart::Ruler) {
    // Captured first, so that the seek cannot scroll the ruler away under the pointer.
    BeginDrag(hit, {}, point.x());
    return SeekTo(point.x());
  }
  if (!hit.IsItem()) return;
  // A press on the item already selected sends no second selection.
  if (hit.item.column != QuerySelectedColumn(MainDialog(), hit.item.track)) {
    Send(WM_STORY_SELECT, hit.item.ToParam());
  }
  // Video clips change their order on the storyboard.
  if (hit.item.track == Track::Video && !hit.IsHandle()) return;
  // Queried after the selection has been handled, so the drag starts from the item as it then
  // stands. If the query finds nothing, no drag begins.
  if (const auto item = QueryItem(MainDialog(), hit.item)) BeginDrag(hit, *item, point.x());
}

void CStoryTimeLine::OnMouseMove(QPoint point) {
  if (!drag_) return;
  const int x = std::clamp(point.x(), TimelineView::kLeft, View().Right());
  // Inside the view this skips timer ticks without movement. Outside, the limited x never equals
  // the pointer's: with the right edge at 700 and the pointer at 720, 700 is compared with 720, so
  // each tick scrolls another step.
  if (std::exchange(drag_->last_x, x) == point.x()) return;
  if (x != point.x()) OnScrollNotify(point.x() < x ? ScrollCode::LineUp : ScrollCode::LineDown);
  // Scrolling sends a message to the main dialog, and if the capture is lost while that is
  // handled, OnCaptureChanged has already emptied drag_.
  if (!drag_) return;
  if (drag_->hit.IsItem()) {
    DragItemTo(x);
  } else {
    SeekTo(x);
  }
}

// A drag ends here however the capture goes, be it by releasing the button or by losing it to
// another window.
void CStoryTimeLine::OnCaptureChanged() {
  KillTimer(kAutoScrollTimer);
  unsetCursor();
  // drag_ is emptied before the message goes out, so whatever that sets off finds no drag under
  // way. Seeking on the ruler sends none, as it leaves the story as it is.
  const std::optional<Drag> ended = std::exchange(drag_, std::nullopt);
  if (ended && ended->hit.IsItem()) Send(WM_STORY_CHANGED);
}

void CStoryTimeLine::OnRButtonDown(QPoint point) {
  const TimelineHit hit = HitTest(View(), MainDialog(), point);
  if (!hit.IsItem() || hit.item.track == Track::Titles) return;
  if (const auto item = QueryItem(MainDialog(), hit.item)) {
    const int level = item->level + kLevelStep;
    // The level climbs by a step with each right click and starts again at 0 once the next step
    // would pass the highest.
    Send(WM_STORY_SET_LEVEL, hit.item.ToParam(), level > kHighestLevel ? 0 : level);
    update();
  }
}

void CStoryTimeLine::OnLButtonDblClk(QPoint point) {
  const TimelineHit hit = HitTest(View(), MainDialog(), point);
  if (hit.IsItem()) Send(WM_STORY_EDIT_ITEM, hit.item.ToParam());
}

bool CStoryTimeLine::OnDrop(const QMimeData& data, DropEffect, QPoint point) {
  const TimelineHit hit = HitTest(View(), MainDialog(), point);
  const Track track = hit.item.track;
  // The video row takes a drop on a clip, whose column becomes the position, or beside the clips,
  // which appends. An audio row takes one only where no item lies, and the title row takes none.
  if (track != Track::Video && (!engine::IsAudioTrack(track) || hit.IsItem())) return false;

  const bool movie = IsDataAvailable(data, DragFormat::Movie);
  // Data that is not a movie is tried as a recording; anything else yields no block and is
  // refused.
  auto block = TakeDragItem(data, movie ? DragFormat::Movie : DragFormat::TvRecording);
  if (!block) return false;
  block->drop_time = View().XToTime(point.x());
  const StoryItemRef position{track, hit.IsItem() ? hit.item.column : StoryItemRef::kAppend};
  Send(movie ? WM_STORY_INSERT_CLIP : WM_STORY_INSERT_TV, position.ToParam(), ui::ToParam(&*block));
  return true;
}

void CStoryTimeLine::BeginDrag(const TimelineHit& hit, const engine::TrackItemInfo& item, int x) {
  SetCapture();
  drag_ = {hit, item, x + View().scroll, x};
  if (hit.IsHandle()) setCursor(Qt::SizeHorCursor);
  SetTimer(kAutoScrollTimer, kAutoScrollPeriod);
}

void CStoryTimeLine::DragItemTo(int x) {
  const TimelineView view = View();
  // Eight dots are turned into time at the present zoom, so the pull reaches equally far on screen
  // at each zoom step.
  const Snapper snapper{MainDialog(), drag_->hit.item.track, play_position_,
                        view.DotsToTime(kSnapDots)};
  // A press at x = 300 with the view scrolled by 100 is dot 400. If the view scrolls on to 150
  // under a resting pointer, the item has moved by 450 - 400 = 50 dots.
  const media::Time shift = view.DotsToTime(x + view.scroll - drag_->press_dot);
  // Without marks nothing is sent, and the item keeps those of the last step that had some.
  if (auto marks = DraggedMarks(drag_->hit.part, drag_->item, shift, snapper)) {
    Send(WM_STORY_SET_MARKS, ui::ToParam(&*marks));
  }
}

void CStoryTimeLine::SeekTo(int x) {
  media::Time time = View().XToTime(x);
  // The message carries the address of a local variable, so it has to be sent and not posted.
  Send(WM_STORY_SEEK, ui::ToParam(&time));
}

}  // namespace editor
