/*
 * Draws a scroll bar from skin pictures and turns the mouse into messages for the parent. A press
 * stores the part hit and the position at that moment in press_; from then on timer ticks and
 * mouse moves repeat a step for an arrow or the track, while moves alone drag the thumb. The mouse
 * never changes info_.position here: the parent answers through SetScrollInfo or SetScrollPos,
 * which repaint when the thumb shifts. OnCaptureChanged is where a gesture is cleared.
 */
#include "editor/skin/scroll_bar.h"

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/interpolate.h"

namespace editor {
namespace {

using Painter = CImageBitmapPainter;

constexpr int kRepeatTimer = 10;
// The timer only polls. kRepeatInterval, in milliseconds, sets the pace, so extra ticks or mouse
// moves cannot speed up the steps.
constexpr int kRepeatTimerPeriod = 5;
constexpr int kRepeatInterval = 100;

}  // namespace

void CImageScrollBar::SetBitmaps(const ScrollBarBitmaps& bitmaps) {
  bitmaps_ = bitmaps;
  // One picture of each pair is measured for both: the pressed thumb is drawn in the plain thumb's
  // length, and arrow2 in that of arrow1.
  thumb_length_ = Along(Painter::GetBitmapSize(bitmaps.thumb));
  arrow_length_ = Along(Painter::GetBitmapSize(bitmaps.arrow1));
}

void CImageScrollBar::SetScrollInfo(const ScrollInfo& info, unsigned mask) {
  const QRect thumb = ThumbRect();
  if (mask & SIF_RANGE) {
    info_.min = info.min;
    info_.max = info.max;
  }
  if (mask & SIF_PAGE) info_.page = info.page;
  if (mask & SIF_POS) info_.position = info.position;
  // Clamped after all fields are merged, because a new range or page alone can push the position
  // out. With 0 to 99 and a page of 10 the last position is 90, so 95 becomes 90.
  info_.position = info_.max == 0 ? 0 : std::clamp(info_.position, info_.min, info_.LastPosition());
  if (ThumbRect() != thumb) update();
}

bool CImageScrollBar::SetScrollPos(int position) {
  const int before = info_.position;
  SetScrollInfo({.position = position}, SIF_POS);
  return info_.position != before;
}

void CImageScrollBar::EnableScrollBar(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) update();
  if (!enabled) ReleaseCapture();
}

QRect CImageScrollBar::ThumbRect() const {
  const int travel = ThumbTravel();
  const auto offset = static_cast<int>(
      Interpolate(0, travel, info_.position - info_.min, info_.LastPosition() - info_.min));
  return Section(arrow_length_ + std::min(std::max(offset, 0), travel), thumb_length_);
}

void CImageScrollBar::OnPaint(QPainter& painter) {
  if (const QRect track = TrackRect(); !track.isEmpty()) {
    Painter::Tile(painter, bitmaps_.track, track);
  }
  if (enabled_ && thumb_length_ > 0) {
    Painter::Draw(painter, thumb_hot_ ? bitmaps_.pressed_thumb : bitmaps_.thumb, ThumbRect());
  }
  if (arrow_length_ > 0) {
    Painter::Draw(painter, bitmaps_.arrow1, ArrowRect(ScrollCode::LineUp));
    Painter::Draw(painter, bitmaps_.arrow2, ArrowRect(ScrollCode::LineDown));
  }
}

void CImageScrollBar::OnLButtonDown(QPoint point) {
  const std::optional<ScrollCode> part = HitTest(point);
  if (!enabled_ || !part) return;
  const bool on_thumb = part == ScrollCode::ThumbTrack;
  SetCapture();
  // Must be set before the parent is told and before RepeatStep, which does nothing without a
  // press.
  press_ = {*part, point, info_.position};
  SetThumbHot(on_thumb);
  if (!on_thumb) SetTimer(kRepeatTimer, kRepeatTimerPeriod);
  SendToParent(WM_SKIN_SLIDER, 0, ui::ToParam(this));

  // The first step does not wait for the timer, which a tap on a touch pad would outrun.
  next_repeat_.setRemainingTime(0);
  if (!on_thumb) RepeatStep();
}

void CImageScrollBar::OnMouseMove(QPoint point) {
  if (!enabled_) return;
  if (press_) return press_->part == ScrollCode::ThumbTrack ? DragThumb(point) : RepeatStep();
  if (!ThumbRect().contains(point)) return ReleaseCapture();
  // Capture is taken on mere hovering, so that the move which leaves the thumb still arrives here
  // and can end the highlight.
  SetCapture();
  SetThumbHot(true);
}

void CImageScrollBar::OnCaptureChanged() {
  press_.reset();
  KillTimer(kRepeatTimer);
  SetThumbHot(false);
}

QRect CImageScrollBar::Section(int start, int length) const {
  return vertical_ ? QRect(0, start, width(), length) : QRect(start, 0, length, height());
}

QRect CImageScrollBar::TrackRect() const {
  return Section(arrow_length_, Along(size()) - 2 * arrow_length_);
}

QRect CImageScrollBar::ArrowRect(ScrollCode arrow) const {
  return Section(arrow == ScrollCode::LineUp ? 0 : Along(size()) - arrow_length_, arrow_length_);
}

// A bar of 200 with arrows of 16 and a thumb of 30 leaves 200 - 32 - 30 = 138. The result is
// negative when the thumb is longer than the track.
int CImageScrollBar::ThumbTravel() const { return Along(TrackRect().size()) - thumb_length_; }

std::optional<ScrollCode> CImageScrollBar::HitTest(QPoint point) const {
  if (!rect().contains(point)) return std::nullopt;
  const int along = Along(point);
  const int thumb_start = Along(ThumbRect().topLeft());
  if (along < arrow_length_) return ScrollCode::LineUp;
  if (along >= Along(size()) - arrow_length_) return ScrollCode::LineDown;
  if (along < thumb_start) return ScrollCode::PageUp;
  return along < thumb_start + thumb_length_ ? ScrollCode::ThumbTrack : ScrollCode::PageDown;
}

void CImageScrollBar::SetThumbHot(bool hot) {
  if (std::exchange(thumb_hot_, hot) != hot) update();
}

// Steps while the pointer is on the part that was pressed, so paging stops under the pointer.
void CImageScrollBar::RepeatStep() {
  if (!press_ || !next_repeat_.hasExpired()) return;
  // Restarted before the hit test, so a pointer that has left the part is also looked at only once
  // per interval.
  next_repeat_.setRemainingTime(kRepeatInterval);
  if (HitTest(CursorPosition()) != press_->part) return;
  SendToParent(WM_SKIN_SCROLL, ScrollParam(press_->part, std::max(info_.min, 0)),
               ui::ToParam(this));
}

void CImageScrollBar::DragThumb(QPoint point) {
  const int last = info_.LastPosition();
  // Measured from the press and not from the previous move, so rounding does not add up and
  // positions set by the parent during the drag do not disturb it.
  const int64_t position =
      Interpolate(press_->position, last - info_.min, Along(point - press_->point), ThumbTravel());
  info_.track_position = static_cast<int>(std::clamp<int64_t>(position, info_.min, last));
  SendToParent(WM_SKIN_SCROLL, ScrollParam(ScrollCode::ThumbTrack, info_.track_position),
               ui::ToParam(this));
}

}  // namespace editor
