#pragma once

#include <QDeadlineTimer>
#include <optional>

#include "editor/skin/scroll_info.h"
#include "editor/skin/skin_ids.h"
#include "editor/skin/skin_messages.h"
#include "platform/ui/window.h"

namespace editor {

// A scroll bar drawn from the skin; without arrow pictures it serves as a value slider. It sends
// WM_SKIN_SLIDER at a press and WM_SKIN_SCROLL for every step, and the parent sets the position.
class CImageScrollBar : public ui::CWnd {
 public:
  explicit CImageScrollBar(Qt::Orientation orientation) : vertical_(orientation == Qt::Vertical) {}

  void SetBitmaps(const ScrollBarBitmaps& bitmaps);

  const ScrollInfo& GetScrollInfo() const { return info_; }
  int GetScrollPos() const { return info_.position; }

  // Both keep the position inside the range. SetScrollPos tells whether it changed.
  void SetScrollInfo(const ScrollInfo& info, unsigned mask = SIF_RANGE | SIF_PAGE | SIF_POS);
  bool SetScrollPos(int position);

  // A disabled bar shows no thumb and ignores the mouse.
  void EnableScrollBar(bool enabled);
  bool IsScrollBarEnabled() const { return enabled_; }

  QRect ThumbRect() const;

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint) override { ReleaseCapture(); }
  void OnTimer(int) override { RepeatStep(); }
  void OnCaptureChanged() override;

 private:
  struct Press {
    ScrollCode part;
    QPoint point;
    int position;
  };

  // Geometry is worked out along the bar's axis.
  int Along(QPoint point) const { return vertical_ ? point.y() : point.x(); }
  int Along(QSize size) const { return vertical_ ? size.height() : size.width(); }
  QRect Section(int start, int length) const;
  QRect TrackRect() const;
  QRect ArrowRect(ScrollCode arrow) const;
  int ThumbTravel() const;
  std::optional<ScrollCode> HitTest(QPoint point) const;

  void SetThumbHot(bool hot);
  void RepeatStep();
  void DragThumb(QPoint point);

  bool vertical_;
  bool enabled_ = true;
  bool thumb_hot_ = false;
  ScrollBarBitmaps bitmaps_;
  int thumb_length_ = 0;
  int arrow_length_ = 0;
  ScrollInfo info_;
  std::optional<Press> press_;
  QDeadlineTimer next_repeat_;
};

}  // namespace editor
