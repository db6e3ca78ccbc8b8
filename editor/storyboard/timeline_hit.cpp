#include "editor/storyboard/timeline_hit.h"

#include "editor/protocol/story_queries.h"

namespace editor {
namespace {

using engine::Track;
using enum TimelinePart;

TimelinePart PartAt(const ItemRects& rects, bool selected, QPoint point) {
  if (selected && rects.left_handle.contains(point)) return LeftHandle;
  if (selected && rects.right_handle.contains(point)) return RightHandle;
  return rects.body.contains(point) ? Body : Nothing;
}

TimelineHit HitTestRow(const TimelineView& view, QWidget* main_dialog, Track track, QPoint point) {
  const int selected = QuerySelectedColumn(main_dialog, track);
  const auto test = [&](int column) -> TimelineHit {
    const auto item = QueryItem(main_dialog, {track, column});
    if (!item) return {};
    return {PartAt(view.CalcItemRects(track, *item), column == selected, point), {track, column}};
  };

  // The selected video clip lies on top of the neighbours that it overlaps.
  if (track == Track::Video && selected >= 0) {
    if (const TimelineHit hit = test(selected); hit.part != Nothing) return hit;
  }
  const int count = QueryItemCount(main_dialog, track);
  for (int column = 0; column < count; ++column) {
    if (const TimelineHit hit = test(column); hit.part != Nothing) return hit;
  }
  return {EmptyRow, {track, -1}};
}

}  // namespace

TimelineHit HitTest(const TimelineView& view, QWidget* main_dialog, QPoint point) {
  if (view.RulerRect().contains(point)) return {Ruler};
  for (const Track track : kTimelineTracks) {
    if (view.TrackRect(track).contains(point)) return HitTestRow(view, main_dialog, track, point);
  }
  return {};
}

}  // namespace editor
