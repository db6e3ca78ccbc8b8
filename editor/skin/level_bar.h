#pragma once

#include "editor/skin/skin_ids.h"
#include "editor/skin/skin_messages.h"
#include "platform/ui/window.h"

namespace editor {

// A bar filled up to its value. A press or drag sends WM_SKIN_LEVEL with the value under the
// pointer, and the parent sets it back.
class CLevelBarWnd : public ui::CWnd {
 public:
  // The fill is cropped, not stretched, so it should have the bar's size.
  void SetBitmaps(SkinBitmap background, SkinBitmap fill);
  void SetRange(int min, int max);
  void SetValue(int value);

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint) override { ReleaseCapture(); }

 private:
  SkinBitmap background_{};
  SkinBitmap fill_{};
  int min_ = 0;
  int max_ = 0;
  int value_ = 0;
};

}  // namespace editor
