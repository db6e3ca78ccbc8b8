#pragma once

#include "editor/skin/skin_ids.h"
#include "editor/storyboard/storyboard_panel.h"
#include "editor/storyboard/thumbnail_cache.h"

namespace editor {

// All the video clips in miniature, with a frame around those that the strip shows. Dragging the
// frame scrolls the strip.
class CStoryNavigatorWnd : public ui::CWnd {
 public:
  CStoryNavigatorWnd(CStoryBoardWnd& panel, SkinBitmap background)
      : panel_(panel), background_(background) {}

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint) override { ReleaseCapture(); }
  void OnCaptureChanged() override { panel_.UpdateScrollButtons(); }

 private:
  QRect RangeFrame() const;

  CStoryBoardWnd& panel_;
  SkinBitmap background_;
  int last_x_ = 0;  // Where the frame last took a step.
  ThumbnailCache thumbnails_;
};

}  // namespace editor
