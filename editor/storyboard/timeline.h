#pragma once

#include <optional>

#include "editor/protocol/drop_target.h"
#include "editor/skin/button.h"
#include "editor/skin/scroll_bar.h"
#include "editor/storyboard/thumbnail_cache.h"
#include "editor/storyboard/timeline_hit.h"

namespace editor {

// The story as four rows under a time ruler, inside the storyboard panel. It changes nothing but
// its own view: every edit goes as a message to its grandparent, the main dialog.
class CStoryTimeLine : public CWndOleDrop {
 public:
  static constexpr int kZoomInId = 10;
  static constexpr int kZoomOutId = 11;

  CStoryTimeLine(bool compact, QWidget* parent) : CWndOleDrop(parent), compact_(compact) {}

  // Moves the play cursor and, unless something is being dragged, scrolls it into view. -1 hides
  // it.
  void SetPlayPosition(media::Time position);
  media::Time play_position() const { return play_position_; }

  TimelineView View() const { return {compact_, zoom_, scroll_bar_->GetScrollPos()}; }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;
  bool OnDrop(const QMimeData& data, DropEffect effect, QPoint point) override;

 protected:
  void OnCreate() override;
  void OnPaint(QPainter& painter) override;

  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint) override { ReleaseCapture(); }
  void OnCaptureChanged() override;
  void OnTimer(int) override { OnMouseMove(CursorPosition()); }
  void OnRButtonDown(QPoint point) override;
  void OnLButtonDblClk(QPoint point) override;

 private:
  // The ruler, an item or one of its ends while it is being dragged.
  struct Drag {
    TimelineHit hit;
    engine::TrackItemInfo item;  // As it was at the press.
    int press_dot;               // Along the whole story, so that scrolling moves the item on.
    int last_x;
  };

  QWidget* MainDialog() const { return parentWidget()->parentWidget(); }
  void Send(int message, WPARAM wparam = 0, LPARAM lparam = 0) const;

  void UpdateScrollRange(bool force);
  void OnScrollNotify(ScrollCode code);
  void OnButtonNotify(int id);

  void BeginDrag(const TimelineHit& hit, const engine::TrackItemInfo& item, int x);
  void DragItemTo(int x);
  void SeekTo(int x);

  bool compact_;
  int zoom_ = 1;
  media::Time longest_track_ = 0;
  media::Time play_position_ = -1;
  CImageScrollBar* scroll_bar_ = nullptr;
  std::optional<Drag> drag_;
  ThumbnailCache thumbnails_;
  CWndOleDropTarget drop_target_;
};

}  // namespace editor
