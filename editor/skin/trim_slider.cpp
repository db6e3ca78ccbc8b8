/*
 * Draws a track with a position thumb and two optional marks, and reports presses, drags and
 * releases to the parent. Values become pixels in ValueToX, and PartRect builds on it for both
 * painting and hit testing, so what is drawn is what can be grabbed. A drag leaves position_, in_
 * and out_ alone and only records last_drag_value_; the parent sets the new value. Hovering and
 * pressing both hold the capture, and OnCaptureChanged clears either state.
 */
#include "editor/skin/trim_slider.h"

#include <algorithm>

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/interpolate.h"
#include "platform/ui/graphics.h"

namespace editor {

using Painter = CImageBitmapPainter;
using enum SliderPart;

void CTrimSliderWnd::SetBitmaps(const TrimSliderBitmaps& bitmaps) {
  bitmaps_ = bitmaps;
  // The in mark's size serves for both marks.
  mark_size_ = Painter::GetBitmapSize(bitmaps.in_mark);
  thumb_width_ = Painter::GetBitmapSize(bitmaps.thumb).width();
}

void CTrimSliderWnd::SetInsets(int left, int right) {
  insets_.setLeft(left);
  insets_.setRight(right);
}

void CTrimSliderWnd::SetTrackTop(int top, int bottom_inset) {
  insets_.setTop(top);
  insets_.setBottom(bottom_inset);
}

void CTrimSliderWnd::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  update();
}

// Playback calls this far more often than the thumb moves by a dot.
void CTrimSliderWnd::SetPosition(int value) {
  // Compares pixels, not values, so a change too small to see costs no repaint.
  if (ValueToX(std::exchange(position_, value)) != ValueToX(value)) update();
}

void CTrimSliderWnd::SetMarks(int in, int out) {
  in_ = in;
  out_ = out;
  update();
}

void CTrimSliderWnd::ShowMarks(bool shown) {
  if (std::exchange(marks_shown_, shown) != shown) update();
}

QRect CTrimSliderWnd::PartRect(SliderPart part) const {
  const int x = ValueToX(ValueOf(part));
  // The in mark ends where its value lies and the out mark starts there, so they do not overlap
  // even at equal values. At x 50 with marks 8 wide, they cover 42 to 49 and 50 to 57.
  if (part == InMark) return {{x - mark_size_.width(), 0}, mark_size_};
  if (part == OutMark) return {{x, 0}, mark_size_};
  return {x - thumb_width_ / 2, TrackRect().y(), thumb_width_, TrackRect().height()};
}

void CTrimSliderWnd::OnPaint(QPainter& painter) {
  Painter::Draw(painter, bitmaps_.background, rect());
  if (!isEnabled()) return;
  if (marks_shown_) {
    const QRect track = TrackRect();
    const QRect band = ui::Edges(ValueToX(in_), track.y(), ValueToX(out_), ui::BottomEdge(track));
    if (!band.isEmpty()) Painter::Tile(painter, bitmaps_.band, band);
    DrawPart(painter, InMark, bitmaps_.in_mark, bitmaps_.pressed_in_mark);
    DrawPart(painter, OutMark, bitmaps_.out_mark, bitmaps_.pressed_out_mark);
  }
  // Drawn last, so the thumb lies over the band and the marks.
  DrawPart(painter, Thumb, bitmaps_.thumb, bitmaps_.pressed_thumb);
}

void CTrimSliderWnd::OnLButtonDown(QPoint point) {
  // Where parts overlap, a press prefers the marks, while hovering in OnMouseMove prefers the
  // thumb.
  const std::optional<SliderPart> part = HitTest(point, {InMark, OutMark, Thumb});
  if (!part) return ReleaseCapture();
  SetCapture();
  SetHot(part);
  press_ = {*part, point.x(), ValueOf(*part)};
  Notify(*part, kSliderPressed);
}

void CTrimSliderWnd::OnMouseMove(QPoint point) {
  if (press_) {
    const int64_t value = Interpolate(press_->value, int64_t{max_} - min_, point.x() - press_->x,
                                      TrackRect().width());
    // The upper bound is never below min_, as std::clamp requires, even when the range is
    // reversed. The value is stored before the parent hears of it, because the message carries
    // only 16 bits: 70000 arrives as 4464, and GetLastDragValue has it whole.
    last_drag_value_ = static_cast<int>(std::clamp<int64_t>(value, min_, std::max(min_, max_)));
    Notify(press_->part, 0, last_drag_value_);
  } else if (const auto part = HitTest(point, {Thumb, InMark, OutMark})) {
    SetCapture();
    SetHot(part);
  } else {
    ReleaseCapture();
  }
}

void CTrimSliderWnd::OnLButtonUp(QPoint) {
  if (!press_) return;
  // Copied first, because giving up the capture clears press_ through OnCaptureChanged.
  const SliderPart part = press_->part;
  ReleaseCapture();
  Notify(part, kSliderReleased);
}

void CTrimSliderWnd::OnCaptureChanged() {
  press_.reset();
  SetHot(std::nullopt);
}

int CTrimSliderWnd::ValueToX(int value) const {
  const QRect track = TrackRect();
  // Widened before subtracting, since the distance between two ints may not fit in an int.
  return static_cast<int>(
      Interpolate(track.x(), track.width(), int64_t{value} - min_, int64_t{max_} - min_));
}

int CTrimSliderWnd::ValueOf(SliderPart part) const {
  if (part == Thumb) return position_;
  return part == InMark ? in_ : out_;
}

std::optional<SliderPart> CTrimSliderWnd::HitTest(QPoint point,
                                                  std::initializer_list<SliderPart> order) const {
  for (const SliderPart part : order) {
    if ((marks_shown_ || part == Thumb) && PartRect(part).contains(point)) return part;
  }
  return std::nullopt;
}

void CTrimSliderWnd::SetHot(std::optional<SliderPart> part) {
  if (std::exchange(hot_, part) != part) update();
}

void CTrimSliderWnd::DrawPart(QPainter& painter, SliderPart part, SkinBitmap normal,
                              SkinBitmap pressed) const {
  // The pressed picture also serves for hovering, as hot_ covers both.
  Painter::Draw(painter, hot_ == part ? pressed : normal, PartRect(part));
}

void CTrimSliderWnd::Notify(SliderPart part, int event, int value) {
  // The parts are 0 to 2, so adding the event keeps both readable: a press on the thumb is 0x102,
  // and its drag is plain 2.
  SendToParent(WM_SKIN_SLIDER, ui::MakeParam(static_cast<int>(part) + event, value),
               ui::ToParam(this));
}

}  // namespace editor
