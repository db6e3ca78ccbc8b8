#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "editor/skin/skin_ids.h"
#include "editor/skin/skin_messages.h"
#include "platform/ui/window.h"

namespace editor {

// The low word of the trim slider's WM_SKIN_SLIDER is the part, plus one of the two numbers below
// unless it is a drag. A drag's high word holds the low 16 bits of the new value.
enum class SliderPart { InMark, OutMark, Thumb };
constexpr int kSliderPressed = 0x100;
constexpr int kSliderReleased = 0x200;

struct TrimSliderBitmaps {
  SkinBitmap background{}, band{};
  SkinBitmap thumb{}, in_mark{}, out_mark{};
  SkinBitmap pressed_thumb{}, pressed_in_mark{}, pressed_out_mark{};
};

// A position thumb between an in and an out mark. It moves none of them itself: the parent sets
// them. Disabled (setEnabled), it shows only its background.
class CTrimSliderWnd : public ui::CWnd {
 public:
  void SetBitmaps(const TrimSliderBitmaps& bitmaps);

  // The track's margins inside the window.
  void SetInsets(int left, int right);
  void SetTrackTop(int top, int bottom_inset);

  void SetRange(int min, int max);
  void SetPosition(int value);
  void SetMarks(int in, int out);
  void ShowMarks(bool shown);

  std::pair<int, int> GetRange() const { return {min_, max_}; }
  std::pair<int, int> GetMarks() const { return {in_, out_}; }
  int GetPosition() const { return position_; }
  int GetLastDragValue() const { return last_drag_value_; }

  QRect PartRect(SliderPart part) const;

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint point) override;
  void OnCaptureChanged() override;

 private:
  struct Press {
    SliderPart part;
    int x;
    int value;
  };

  QRect TrackRect() const { return rect().marginsRemoved(insets_); }
  int ValueToX(int value) const;
  int ValueOf(SliderPart part) const;
  std::optional<SliderPart> HitTest(QPoint point, std::initializer_list<SliderPart> order) const;
  void SetHot(std::optional<SliderPart> part);
  void DrawPart(QPainter& painter, SliderPart part, SkinBitmap normal, SkinBitmap pressed) const;
  void Notify(SliderPart part, int event, int value = 0);

  TrimSliderBitmaps bitmaps_;
  QSize mark_size_{0, 0};
  int thumb_width_ = 0;
  QMargins insets_;
  bool marks_shown_ = false;
  int min_ = 0;
  int max_ = 0;
  int position_ = 0;
  int in_ = 0;
  int out_ = 0;
  int last_drag_value_ = 0;
  std::optional<SliderPart> hot_;
  std::optional<Press> press_;
};

}  // namespace editor
