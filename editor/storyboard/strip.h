#pragma once

#include "editor/protocol/drag_data.h"
#include "editor/protocol/drop_target.h"
#include "editor/storyboard/storyboard_panel.h"
#include "editor/storyboard/thumbnail_cache.h"

class QHelpEvent;

namespace editor {

// The storyboard's row of numbered cells, one for each video clip in the panel's range. Clips,
// title pictures and effects are dropped on it, and its clips are dragged to a new place.
class CStoryBoardStrip : public CWndOleDrop {
 public:
  static constexpr int kCellPitch = 108;
  static constexpr int kCellHeight = 95;

  explicit CStoryBoardStrip(CStoryBoardWnd& panel) : panel_(panel) {}

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;
  bool OnDrop(const QMimeData& data, DropEffect effect, QPoint point) override;

 protected:
  void OnCreate() override { drop_target_.Register(this); }
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  bool event(QEvent* event) override;

 private:
  // The clip whose cell is at the point, or -1.
  int ClipAt(QPoint point) const;

  // With the painter's origin at the cell's corner.
  void DrawClip(QPainter& painter, int clip);
  void ShowToolTip(const QHelpEvent& event);
  void StartDrag(int clip);
  bool SendDrop(const QMimeData& data, DragFormat format, int position) const;

  CStoryBoardWnd& panel_;
  ThumbnailCache thumbnails_;
  CWndOleDropTarget drop_target_;
};

}  // namespace editor
