#pragma once

#include "editor/storyboard/thumbnail_cache.h"
#include "editor/storyboard/timeline_view.h"

class QWidget;

namespace editor {

// One paint of the timeline over its background. The items are asked of the main dialog.
class TimelinePainter {
 public:
  TimelinePainter(QPainter& painter, const TimelineView& view, QWidget* main_dialog,
                  ThumbnailCache& thumbnails)
      : painter_(painter), view_(view), main_dialog_(main_dialog), thumbnails_(thumbnails) {}

  void DrawTracks();
  void DrawLabels();
  void DrawPlayCursor(media::Time position);

 private:
  void DrawVideoTrack();
  void DrawRow(engine::Track track, int selected);
  void DrawItem(engine::Track track, int column, bool selected);
  void FillBody(engine::Track track, const QRect& body, int level);
  void DrawLabel(const QRect& box, Qt::Alignment alignment, const QString& text);

  QPainter& painter_;
  const TimelineView& view_;
  QWidget* main_dialog_;
  ThumbnailCache& thumbnails_;
};

// Empty when there is no cursor (-1) or it lies outside the view.
QRect PlayCursorRect(const TimelineView& view, media::Time position);

}  // namespace editor
