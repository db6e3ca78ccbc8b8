/*
 * Finds what lies under a point of the timeline by asking the main dialog for its items and
 * testing the rectangles that the view calculates for them. The ruler is tested first, then the
 * row that holds the point, then that row's items by column, where the first hit wins. Nothing is
 * kept between calls, so a result describes the items as they were when queried.
 */
#include "editor/storyboard/timeline_hit.h"

#include "editor/protocol/story_queries.h"

namespace editor {
namespace {

using engine::Track;
using enum TimelinePart;

TimelinePart PartAt(const ItemRects& rects, bool selected, QPoint point) {
  // The handles cover the ends of the body, so they are tested before it; in the other order they
  // would be reported as Body.
  if (selected && rects.left_handle.contains(point)) return LeftHandle;
  if (selected && rects.right_handle.contains(point)) return RightHandle;
  return rects.body.contains(point) ? Body : Nothing;
}

TimelineHit HitTestItem(const TimelineView& view, QWidget* main_dialog, StoryItemRef ref,
                        bool selected, QPoint point) {
  const auto item = QueryItem(main_dialog, ref);
  // An item that cannot be queried counts as a miss, and the search goes on with the next column.
  if (!item) return {};
  return {PartAt(view.CalcItemRects(ref.track, *item), selected, point), ref};
}

TimelineHit HitTestRow(const TimelineView& view, QWidget* main_dialog, Track track, QPoint point) {
  const int selected = QuerySelectedColumn(main_dialog, track);
  const int count = QueryItemCount(main_dialog, track);
  for (int column = 0; column < count; ++column) {
    const auto hit = HitTestItem(view, main_dialog, {track, column}, column == selected, point);
    if (hit.part != Nothing) return hit;
  }
  return {EmptyRow, {track, -1}};
}

// The selected clip lies on top of the neighbours that it overlaps.
TimelineHit HitTestVideoTrack(const TimelineView& view, QWidget* main_dialog, QPoint point) {
  if (const int selected = QuerySelectedColumn(main_dialog, Track::Video); selected >= 0) {
    const auto hit = HitTestItem(view, main_dialog, {Track::Video, selected}, true, point);
    // A miss here falls through to the whole row, so a neighbour can still be hit.
    if (hit.part != Nothing) return hit;
  }
  return HitTestRow(view, main_dialog, Track::Video, point);
}

}  // namespace

TimelineHit HitTest(const TimelineView& view, QWidget* main_dialog, QPoint point) {
  if (view.RulerRect().contains(point)) return {Ruler};
  for (const Track track : kTimelineTracks) {
    if (!view.TrackRect(track).contains(point)) continue;
    return track == Track::Video ? HitTestVideoTrack(view, main_dialog, point)
                                 : HitTestRow(view, main_dialog, track, point);
  }
  return {};
}

}  // namespace editor
