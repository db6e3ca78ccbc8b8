#pragma once

#include <optional>

#include "editor/protocol/records.h"
#include "editor/storyboard/timeline_hit.h"

// What dragging an item or one of its ends does to its times.
namespace editor {

// What a dragged edge snaps to: the play cursor and the ends of the items of the other tracks.
struct Snapper {
  // The nearest of those times, however far. Among equals the play cursor wins, then the rows in
  // their order.
  std::optional<media::Time> FindSnapTime(media::Time time) const;

  // Whether the snap time lies close enough to `edge` to pull it.
  bool Pulls(std::optional<media::Time> snap_time, media::Time edge) const;

  // Where the edge comes to rest.
  media::Time Snap(media::Time edge) const;

  QWidget* main_dialog;
  engine::Track own_track;
  media::Time play_position;  // -1 when there is no cursor.
  media::Time distance;
};

// The marks for the item, as it was at the press, once the grabbed part has moved by `shift`.
// Nothing where that would leave a title no length.
std::optional<ItemMarksRecord> DraggedMarks(TimelinePart part, const engine::TrackItemInfo& item,
                                            media::Time shift, const Snapper& snapper);

}  // namespace editor
