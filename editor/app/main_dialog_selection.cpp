// The selected item, and how the preview and the timeline's play cursor follow each other.

#include <algorithm>

#include "editor/app/main_dialog.h"
#include "editor/preview/preview_panel.h"
#include "editor/preview/trim_panel.h"
#include "editor/protocol/messages.h"
#include "editor/storyboard/storyboard_panel.h"

namespace editor {

using engine::TrackItemInfo;

StoryItemRef CMainEditDlg::Selection() const {
  return {story_->GetSelectedTrack(), story_->GetSelectedIndex()};
}

// The item that a message's reference names, if there is one.
std::optional<StoryItemRef> CMainEditDlg::FindItem(StoryItemRef ref) const {
  const std::optional<StoryItemRef> item = ref.Resolve(Selection());
  return item && item->column < story_->GetItemCount(item->track) ? item : std::nullopt;
}

TrackItemInfo CMainEditDlg::InfoOf(StoryItemRef item) const {
  TrackItemInfo info;
  story_->GetItemInfo(item.column, info, item.track);
  return info;
}

void CMainEditDlg::SelectStoryItem(StoryItemRef item) {
  story_->SetSelectedIndex(item.column);
  story_->SetSelectedTrack(item.track);
  const TrackItemInfo info = InfoOf(item);
  if (story_->GetClip(item.column, item.track)) {
    preview_->OpenClip(info.path, info.name, false, false);
  } else {
    preview_->ClearClip();
  }
  Refresh();
  ShowMarks(info);
}

void CMainEditDlg::Refresh() {
  ui::SendMessage(storyboard_, WM_STORYBOARD_REFRESH);
  preview_->DrawLengthDisplays();
}

void CMainEditDlg::ShowMarks(const TrackItemInfo& info) {
  ui::SendMessage(trim_panel_, WM_TRIM_SET_MARKS, ui::ToParam(&info));
}

void CMainEditDlg::OnStorySeek(Time& time) {
  time = std::min(time, story_->GetTrackLength(Track::Video));
  Time offset = 0;
  const engine::CMediaClip* playing = story_->GetValidClip(story_->FindClipAtTime(time, offset));
  if (!playing) return;

  // During a transition two clips play, and the selected one of them stays selected.
  const engine::CMediaClip* selected =
      Selection().track == Track::Video ? story_->GetClip(Selection().column) : nullptr;
  if (selected && selected->IsValid()) {
    const Time into_selected = time - story_->GetItemStart(Selection().column, Track::Video);
    if (into_selected >= 0 && into_selected <= selected->GetSpan()) {
      preview_->SeekTo(selected->GetInPoint() + into_selected);
      return;
    }
  }

  // The lookup counts present clips only, but the selection counts them all.
  int column = 0;
  while (story_->GetClip(column) != playing) ++column;
  SelectStoryItem({Track::Video, column});
  preview_->SeekTo(playing->GetInPoint() + offset);
}

void CMainEditDlg::OnPreviewPosition(Time position) {
  if (Selection().track != Track::Video) return;
  const TrackItemInfo clip = InfoOf(Selection());
  const bool used = position >= clip.in_point && position <= clip.out_point;
  storyboard_->SetTimelinePosition(used ? clip.start + position - clip.in_point : -1);
}

void CMainEditDlg::OnPreviewPause() { preview_->Pause(); }

void CMainEditDlg::OnPreviewMarkMode(bool between_marks) {
  preview_->SetPlayBetweenMarks(between_marks);
}

void CMainEditDlg::OnPreviewSeekMs(int64_t milliseconds) {
  preview_->SeekTo(milliseconds * media::kMillisecond);
}

void CMainEditDlg::OnStoryboardResetRequest() { ui::SendMessage(storyboard_, WM_STORYBOARD_RESET); }

void CMainEditDlg::OnStoryViewMode(bool timeline) {
  trim_panel_->EnableNewTitleButton(timeline);
  if (!timeline && Selection().track > Track::Video) SelectNothing();
}

// A position in a part that is trimmed away counts as the nearer end of the item.
media::Time CMainEditDlg::PreviewedStoryTime() const {
  const TrackItemInfo item = InfoOf(Selection());
  Time position = 0;
  if (!preview_->GetPosition(position)) return item.start;
  return item.start + std::max<Time>(std::min(position, item.out_point) - item.in_point, 0);
}

}  // namespace editor
