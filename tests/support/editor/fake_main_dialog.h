#pragma once

#include <array>
#include <vector>

#include "editor/protocol/drag_data.h"
#include "editor/protocol/messages.h"
#include "editor/protocol/records.h"
#include "editor/protocol/story_item_ref.h"
#include "editor/skin/resource_module.h"
#include "engine/story/track_item_info.h"
#include "tests/support/editor/fake_parent.h"

namespace test {

// Stands in for the main dialog, with the real skin loaded if it is built. It answers the panels'
// queries from plain lists, without writing them down, and follows WM_STORY_SELECT. It applies no
// edit: what an edit points to is copied into the lists below, and the pointer is noted as 0.
class FakeMainDialog : public FakeParent {
 public:
  explicit FakeMainDialog(QSize size = {800, 600});

  // Appends an item that shows from `start` for `duration`. A clip's source is twice as long as its
  // out point.
  engine::TrackItemInfo& Add(engine::Track track, media::Time start, media::Time duration,
                             media::Time in_point = 0);

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

  std::array<std::vector<engine::TrackItemInfo>, engine::kTrackCount> tracks;
  editor::StoryItemRef selection;

  // Has the last word on the record of a video clip.
  std::function<void(int clip, editor::StoryItemInfo&)> adjust_clip_info;

  std::vector<editor::ItemMarksRecord> marks;
  std::vector<editor::DragItemBlock> blocks;
  std::vector<editor::TransitionDropRecord> transitions;
  std::vector<media::Time> times;  // Of WM_STORY_SEEK and WM_PREVIEW_POSITION.

 protected:
  // The main dialog's background for this size, where the panels let it show through.
  void OnPaint(QPainter& painter) override;

 private:
  bool GetItem(editor::StoryItemRef ref, engine::TrackItemInfo& info) const;
  void GetClipInfo(int clip, editor::StoryItemInfo& info) const;
  media::Time TrackLength(engine::Track track) const;
  void NoteEdit(Message& message);

  editor::CResourceModule skin_;
};

}  // namespace test
