// The edits that a drop, a drag or a button makes directly.

#include "editor/app/main_dialog.h"
#include "editor/dialogs/message_dialog.h"
#include "editor/preview/preview_panel.h"
#include "platform/os/file.h"

namespace editor {
namespace {

using engine::CStoryProject;

// An audio track is kept in the order of its items' starts.
int ColumnForStart(const CStoryProject& story, engine::Track track, media::Time start) {
  // An item that starts exactly at the given time stays ahead of the new one: with starts 0, 50,
  // 50 and 90, a start of 50 gives column 3. An empty track gives 0, and a start past them all
  // gives the item count, which appends.
  int column = 0;
  while (column < story.GetItemCount(track) && story.GetItemStart(column, track) <= start) ++column;
  return column;
}

}  // namespace

// The new item's column; nothing when the file was refused.
std::optional<int> CMainEditDlg::InsertFile(const std::string& path, StoryItemRef position) {
  if (!os::FileExists(path)) return std::nullopt;
  int column = 0;
  // The insert reports the new item's place through column, and callers must go on with that value
  // rather than the column they asked for. A refusal's result code doubles as the code of the
  // message shown.
  const auto result = story_->InsertClip(path, position.column, column, position.track);
  if (result == engine::InsertResult::Ok) return column;
  ShowMessage(static_cast<int>(result));
  return std::nullopt;
}

// On an audio track the column in the message is ignored, because the drop time decides the place.
// On other tracks the column is used as it came and the drop time plays no part.
void CMainEditDlg::OnStoryInsertClip(StoryItemRef position, const DragItemBlock& block) {
  const Track track = position.track;
  if (IsAudioTrack(track)) position.column = ColumnForStart(*story_, track, block.drop_time);
  const std::optional<int> column = InsertFile(block.Path(), position);
  if (!column) return;
  if (IsAudioTrack(track)) {
    // The start has to be in place before the trim below, which measures the item against its
    // neighbour. That trim passes the item's own out point back, so it changes nothing unless the
    // two overlap.
    story_->SetItemStart(*column, block.drop_time, track, false);
    // Trimming cuts the item back where it runs into the next one.
    story_->SetItemTrim(*column, CStoryProject::kKeep, InfoOf({track, *column}).out_point, track);
  }
  SelectStoryItem({track, *column});
}

void CMainEditDlg::OnStoryInsertTv(int position, const DragItemBlock& block) {
  const std::optional<int> column = InsertFile(block.Path(), {Track::Video, position});
  if (!column) return;
  story_->SetClipRecordingId(*column, block.program_id);
  SelectStoryItem({Track::Video, *column});
}

void CMainEditDlg::OnStorySetPicture(int clip, const std::string& path) {
  story_->SetClipTitlePicture(clip, path);
  Refresh();
}

void CMainEditDlg::OnStorySetTransition(int clip, const TransitionDropRecord& transition) {
  story_->SetTransition(clip, transition.effect_code, transition.duration);
  Refresh();
}

void CMainEditDlg::OnStoryMoveItem(int target, int clip) {
  // The selection follows the clip to the column that MoveClip returns. The target arrives first
  // and the clip second, as in the message.
  if (story_->GetClip(clip)) SelectStoryItem({Track::Video, story_->MoveClip(clip, target)});
}

void CMainEditDlg::OnStoryDeleteItem(StoryItemRef ref) {
  const std::optional<StoryItemRef> item = FindItem(ref);
  if (!item) return;
  story_->RemoveItem(item->column, item->track);
  // After the removal the old column may belong to the next item, so the selection is dropped
  // rather than kept.
  SelectNothing();
}

void CMainEditDlg::OnStorySetLevel(StoryItemRef ref, int level) {
  if (const auto item = FindItem(ref)) story_->SetItemVolume(item->column, level, item->track);
}

// The marks go to the selected item, and without one the trim panel is given empty marks. A title
// has a start and a length but no in or out point, so it takes the other branch.
void CMainEditDlg::OnStorySetMarks(const ItemMarksRecord& marks) {
  const std::optional<StoryItemRef> item = FindItem(StoryItemRef::Selected());
  if (!item) return ShowMarks({});
  const auto [track, column] = *item;
  if (track == Track::Titles) {
    story_->SetItemStart(column, marks.start, track, true);
    story_->SetTitleLength(column, marks.length, track);
  } else {
    story_->SetItemTrim(column, marks.in_point, marks.out_point, track);
    story_->SetItemStart(column, marks.start, track, true);
  }
  // The item is read back so that the preview and the trim panel show what the story now holds,
  // not what was asked for.
  const engine::TrackItemInfo info = InfoOf(*item);
  preview_->SetMarks(info.in_point, info.out_point);
  ShowMarks(info);
  Refresh();
}

void CMainEditDlg::OnStoryMarkFromPreview(bool in_mark) {
  ItemMarksRecord marks;
  // Just one of the two points is filled in, and the rest of the record keeps its defaults. When
  // the preview has no position to give, the item stays as it is.
  if (!preview_->GetPosition(in_mark ? marks.in_point : marks.out_point)) return;
  OnStorySetMarks(marks);
  OnStoryChanged();
}

void CMainEditDlg::OnStoryChanged() {
  if (story_->UpdateThumbnails()) Refresh();
}

}  // namespace editor
