#pragma once

#include "editor/protocol/story_item_ref.h"
#include "editor/storyboard/timeline_view.h"

namespace editor {

enum class TimelinePart { Nothing, Ruler, EmptyRow, Body, LeftHandle, RightHandle };

// What lies at a point of the timeline. The empty space of a row has a track but no column.
struct TimelineHit {
  bool IsItem() const { return item.column >= 0; }
  bool IsHandle() const {
    return part == TimelinePart::LeftHandle || part == TimelinePart::RightHandle;
  }

  TimelinePart part = TimelinePart::Nothing;
  StoryItemRef item = {};
};

// Only the selected item has handles.
TimelineHit HitTest(const TimelineView& view, QWidget* main_dialog, QPoint point);

}  // namespace editor
