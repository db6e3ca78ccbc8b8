/*
 * Works out new marks for a dragged item without storing or sending anything. DraggedMarks picks
 * the calculation by the grabbed part and the track; each one starts from the item as it was at
 * the press, so repeated calls in one drag do not add up. Snapper queries the other tracks anew at
 * each search, so the result depends on the present story as well as on the arguments.
 */
#include "editor/storyboard/timeline_drag.h"

#include <algorithm>
#include <cstdlib>

#include "editor/protocol/story_queries.h"

namespace editor {
namespace {

using engine::Track;
using engine::TrackItemInfo;
using media::Time;

Time NotNegative(Time time) { return std::max<Time>(time, 0); }

// Either end of the item may be pulled by the snap time of either end; the first pull wins.
Time SnapWholeItem(Time start, Time length, const Snapper& snapper) {
  // With a distance of 10, an item from 100 to 150 and a snap time of 155, the start is too far
  // off but the end is pulled, and the item starts at 105.
  for (const Time end : {start, start + length}) {
    const std::optional<Time> snap_time = snapper.FindSnapTime(end);
    if (snapper.Pulls(snap_time, start)) return *snap_time;
    if (snapper.Pulls(snap_time, start + length)) return NotNegative(*snap_time - length);
  }
  return start;
}

ItemMarksRecord TrimClipStart(const TrackItemInfo& clip, Time shift, const Snapper& snapper) {
  if (snapper.own_track == Track::Video) {
    // The clip keeps its place in the sequence, so it is its right end that moves.
    const Time end = snapper.Snap(clip.start + ShownLength(clip, Track::Video) - shift);
    // For a clip at 100 with out point 80 and a shown length of 60, a shift of 10 puts the end at
    // 150 and the in point at 100 + 80 - 150 = 30.
    return {.in_point = NotNegative(clip.start + clip.out_point - end)};
  }
  return {.in_point = NotNegative(snapper.Snap(clip.start + shift) - clip.start + clip.in_point)};
}

ItemMarksRecord TrimClipEnd(const TrackItemInfo& clip, Time shift, const Snapper& snapper) {
  // This is where the source's time 0 would lie in the story. A clip at 100 with in point 20 has
  // it at 80, so an end at 165 means an out point of 85. The value may be negative, but the out
  // point is held at 0 or above.
  const Time source_start = clip.start - clip.in_point;
  const Time end = snapper.Snap(source_start + clip.out_point + shift);
  return {.out_point = NotNegative(end - source_start)};
}

ItemMarksRecord TrimTitleStart(const TrackItemInfo& title, Time shift, const Snapper& snapper) {
  const Time start = SnapWholeItem(NotNegative(title.start + shift), title.length, snapper);
  // The right end stays: a title at 100 of length 50 whose start goes to 110 keeps 40. A start at
  // or past the old end gives no positive length, which DraggedMarks turns down.
  return {.start = start, .length = title.start + title.length - start};
}

}  // namespace

std::optional<Time> Snapper::FindSnapTime(Time time) const {
  std::optional<Time> best;
  const auto offer = [&](Time candidate) {
    if (!best || std::abs(time - candidate) < std::abs(time - *best)) best = candidate;
  };
  if (play_position >= 0) offer(play_position);
  for (const Track track : kTimelineTracks) {
    // The item's own row is left out, so it cannot snap to itself or its neighbours.
    const int count = track == own_track ? 0 : QueryItemCount(main_dialog, track);
    for (int column = 0; column < count; ++column) {
      const auto item = QueryItem(main_dialog, {track, column});
      if (!item) continue;
      offer(item->start);
      offer(item->start + ShownLength(*item, track));
      // Tested only after both offers, because the first item that starts later may still be the
      // nearest.
      if (item->start > time) break;  // The rest of the row starts later still.
    }
  }
  return best;
}

bool Snapper::Pulls(std::optional<Time> snap_time, Time edge) const {
  return snap_time && std::abs(*snap_time - edge) <= distance;
}

Time Snapper::Snap(Time edge) const {
  const std::optional<Time> snap_time = FindSnapTime(edge);
  return Pulls(snap_time, edge) ? *snap_time : edge;
}

std::optional<ItemMarksRecord> DraggedMarks(TimelinePart part, const TrackItemInfo& item,
                                            Time shift, const Snapper& snapper) {
  if (part == TimelinePart::Body) {
    return ItemMarksRecord{.start = SnapWholeItem(NotNegative(item.start + shift),
                                                  ShownLength(item, snapper.own_track), snapper)};
  }
  const bool left = part == TimelinePart::LeftHandle;
  if (snapper.own_track != Track::Titles) {
    return left ? TrimClipStart(item, shift, snapper) : TrimClipEnd(item, shift, snapper);
  }
  const ItemMarksRecord marks =
      left ? TrimTitleStart(item, shift, snapper) : ItemMarksRecord{.length = item.length + shift};
  if (marks.length <= 0) return std::nullopt;
  return marks;
}

}  // namespace editor
