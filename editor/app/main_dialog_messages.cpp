// The main dialog's end of the panels' messages: each is unpacked here, and the queries answered.

#include "editor/app/main_dialog.h"
#include "editor/protocol/messages.h"

namespace editor {

using ui::FromParam;

// Queries are tried first, and an empty answer means that the message is not one of them. The
// commands below end in 0 unless they return a result themselves, and what neither switch knows
// goes to the base class.
LRESULT CMainEditDlg::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<LRESULT> answer = AnswerQuery(message, wparam, lparam)) return *answer;

  // These readings of the parameters are made for every message but hold only in the cases that
  // use them, since elsewhere wparam may be a pointer or a flag.
  const auto index = static_cast<int>(wparam);
  const auto ref = StoryItemRef::FromParam(wparam);
  // Reading the block waits until a case calls for it, because lparam points to one only in the
  // drop messages. Each call hands out a copy.
  const auto block = [lparam] { return *FromParam<const DragItemBlock>(lparam); };
  // clang-format off
  switch (message) {
    case WM_STORY_INSERT_CLIP: OnStoryInsertClip(ref, block()); break;
    case WM_STORY_INSERT_TV: OnStoryInsertTv(index, block()); break;
    case WM_STORY_SET_PICTURE: OnStorySetPicture(index, block().Path()); break;
    case WM_STORY_SET_TRANSITION:
      OnStorySetTransition(index, *FromParam<const TransitionDropRecord>(lparam));
      break;
    // The target travels in wparam and the clip to move in lparam.
    case WM_STORY_MOVE_ITEM: OnStoryMoveItem(index, static_cast<int>(lparam)); break;
    case WM_STORY_DELETE_ITEM: OnStoryDeleteItem(ref); break;
    case WM_STORY_SET_LEVEL: OnStorySetLevel(ref, static_cast<int>(lparam)); break;
    case WM_STORY_SET_MARKS: OnStorySetMarks(*FromParam<const ItemMarksRecord>(wparam)); break;
    case WM_STORY_MARK_FROM_PREVIEW: OnStoryMarkFromPreview(lparam != 0); break;
    case WM_STORY_CHANGED: OnStoryChanged(); break;

    case WM_STORY_EDIT_PICTURE: OnStoryEditPicture(index); break;
    case WM_STORY_EDIT_TRANSITION: OnStoryEditTransition(index); break;
    case WM_STORY_EDIT_ITEM: OnStoryEditItem(ref); break;
    case WM_STORY_EDIT_TITLE_ITEM: OnStoryEditTitleItem(index); break;

    case WM_STORY_SELECT: SelectStoryItem(ref); break;
    // The time is passed on by reference, and OnStorySeek cuts it to the length of the video
    // track. The sender sees the corrected value in its own variable, which must therefore outlive
    // the call.
    case WM_STORY_SEEK: OnStorySeek(*FromParam<Time>(wparam)); break;
    case WM_STORY_VIEW_MODE: OnStoryViewMode(wparam != 0); break;
    case WM_PREVIEW_POSITION: OnPreviewPosition(*FromParam<const Time>(wparam)); break;
    case WM_PREVIEW_PAUSE: OnPreviewPause(); break;
    case WM_PREVIEW_MARK_MODE: OnPreviewMarkMode(wparam != 0); break;
    case WM_PREVIEW_SEEK_MS: OnPreviewSeekMs(wparam); break;
    case WM_STORYBOARD_REFRESH_REQUEST: OnStoryboardRefreshRequest(); break;
    case WM_STORYBOARD_RESET_REQUEST: OnStoryboardResetRequest(); break;
    case WM_SHOW_VIDEO_ALBUM: OnShowVideoAlbum(); break;

    case WM_PROJECT_OPEN: OnProjectOpen(); break;
    case WM_PROJECT_SAVE: OnProjectSave(); break;
    case WM_MOVIE_OUTPUT: OnMovieOutput(); break;
    case WM_STORY_PREVIEW: OnStoryPreview(); break;
    // The answer is inverted: 0 means that all went well, and 1 that the movie could not be read.
    case WM_ALBUM_REGISTER_FILE: return !RegisterFileInAlbum(*FromParam<const std::string>(wparam));

    default: return CSkinDialog::WindowProc(message, wparam, lparam);
  }
  // clang-format on
  return 0;
}

// An answer of 0 differs from no answer: WindowProc returns the former to the sender and goes on
// to the commands only for the latter.
std::optional<LRESULT> CMainEditDlg::AnswerQuery(int message, WPARAM wparam, LPARAM lparam) const {
  switch (message) {
    case WM_STORY_QUERY_COUNT: {
      // A number that names no track counts the items of the video track.
      const bool is_track = wparam >= 0 && wparam < engine::kTrackCount;
      return story_->GetItemCount(is_track ? static_cast<Track>(wparam) : Track::Video);
    }
    case WM_STORY_GET_ITEM_INFO:
      // The sender gets 0 whether or not the clip exists. For a missing clip the record stays
      // untouched, so the sender has to prepare it beforehand.
      FillClipInfo(static_cast<int>(lparam), *FromParam<StoryItemInfo>(wparam));
      return 0;
    case WM_STORY_GET_CURRENT:
      // A selection on another track counts as none and gives -1.
      return Selection().track == static_cast<Track>(wparam) ? Selection().column : -1;
    case WM_STORY_GET_ITEM: {
      // Here the reference comes in lparam and the record to fill in wparam. The record is written
      // only when the answer is 1.
      const std::optional<StoryItemRef> item = FindItem(StoryItemRef::FromParam(lparam));
      if (item) *FromParam<engine::TrackItemInfo>(wparam) = InfoOf(*item);
      return item.has_value();
    }
    case WM_STORY_GET_LENGTH: {
      const Time length = story_->GetTrackLength(static_cast<Track>(lparam));
      // The exact length goes out through the pointer, which may be left null. The return value
      // gives it in milliseconds, without the remainder.
      if (wparam != 0) *FromParam<Time>(wparam) = length;
      return length / media::kMillisecond;
    }
    default:
      return std::nullopt;
  }
}

void CMainEditDlg::FillClipInfo(int index, StoryItemInfo& info) const {
  const engine::CMediaClip* clip = story_->GetClip(index);
  if (!clip) return;
  const StoryItemRef ref{Track::Video, index};
  const engine::TrackItemInfo item = InfoOf(ref);
  // The assignment replaces the whole record, so a field not named here falls back to its default,
  // whatever the sender had put there.
  info = {.name = item.name,
          .thumbnail = item.thumbnail,
          .selected = ref == Selection(),
          .has_title_picture = clip->GetTitlePictureDuration() != 0,
          .valid = clip->IsValid(),
          .transition_length = clip->GetTransitionLength(),
          .transition_effect = clip->GetTransitionEffect(),
          .overlap_before = item.overlap_before,
          .overlap_after = item.overlap_after,
          .length = item.length,
          .in_point = item.in_point,
          .out_point = item.out_point};
  // This has to follow the assignment, which would otherwise overwrite the percentages.
  info.UpdatePercentages();
}

}  // namespace editor
