// The edits that go through a settings dialog.

#include "editor/app/main_dialog.h"
#include "editor/dialogs/clip_setting_dialog.h"
#include "editor/dialogs/picture_time_dialog.h"
#include "editor/dialogs/title_setting_dialog.h"
#include "editor/dialogs/transition_dialog.h"

namespace editor {
namespace {

using engine::CMediaClip;
using media::kSecond;

// The dialog works in steps of ten: a level of 70 is shown as 7 and stored as 70 again.
constexpr int kLevelPerStep = 10;

// The fraction is dropped, not rounded: 2.9 seconds give 2.
int WholeSeconds(media::Time time) { return static_cast<int>(time / kSecond); }

// Both the outgoing clip and the one after it must exist, since their paths are read without a
// check.
void GiveClips(CTransitionDlg& dialog, const engine::CStoryProject& story, int outgoing) {
  dialog.SetClipPaths(story.GetClip(outgoing)->GetPath(), story.GetClip(outgoing + 1)->GetPath());
  dialog.SetClipIndex(outgoing);
  // The list is complete and in story order, so the index given above also fits the dialog's list.
  // The first missing clip ends the loop.
  for (int index = 0; const CMediaClip* clip = story.GetClip(index); ++index) {
    dialog.AddClip(clip->GetInPoint(), clip->GetOutPoint(), clip->GetTransitionLength());
  }
}

TitleSettings SettingsOfTitle(const engine::CStoryProject& story, int index) {
  TitleSettings title;
  media::Time lead_in = 0;
  media::Time lead_out = 0;
  story.GetTitle(index, title.attributes, title.text, title.motion, title.alignment, lead_in,
                 lead_out);
  title.lead_in = WholeSeconds(lead_in);
  title.lead_out = WholeSeconds(lead_out);
  return title;
}

}  // namespace

// A duration of 0 stands for a clip without a title picture, and then there is nothing to edit.
void CMainEditDlg::OnStoryEditPicture(int index) {
  const CMediaClip* clip = story_->GetClip(index);
  if (!clip || clip->GetTitlePictureDuration() == 0) return;
  CPictureTimeDlg dialog;
  dialog.SetValue(clip->GetTitlePictureDuration());
  const int answer = dialog.DoModal();
  if (answer == ui::IDOK) story_->SetClipTitlePictureDuration(index, dialog.GetValue());
  if (answer == CPictureTimeDlg::kRemove) {
    // The path and the duration are cleared together, because it is the duration that this method
    // and FillClipInfo test for a picture.
    story_->SetClipTitlePicture(index, "");
    story_->SetClipTitlePictureDuration(index, 0);
    Refresh();
  }
}

void CMainEditDlg::OnStoryEditTransition(int index) {
  const CMediaClip* clip = story_->GetClip(index);
  // Effect code 0 means that the clip has no transition.
  if (!clip || clip->GetTransitionEffect() == 0) return;
  CTransitionDlg dialog;
  dialog.SetEffectCode(clip->GetTransitionEffect());
  dialog.SetTransitionLength(clip->GetTransitionLength());
  // The last clip has no successor to change into, so the dialog then opens without any clips.
  if (story_->GetClip(index + 1)) GiveClips(dialog, *story_, index);
  const int answer = dialog.DoModal();
  if (answer == ui::IDOK) {
    // Only the length can change here; the effect is handed back as it was. Removing the
    // transition goes the same way with an empty record.
    OnStorySetTransition(index, {dialog.GetTransitionLength(), clip->GetTransitionEffect()});
  }
  if (answer == CTransitionDlg::kRemove) OnStorySetTransition(index, {});
}

void CMainEditDlg::OnStoryEditItem(StoryItemRef ref) {
  const std::optional<StoryItemRef> item = FindItem(ref);
  if (!item) return;
  const auto [track, column] = *item;
  // Titles have a dialog of their own, and everything below deals with fades and volume.
  if (track == Track::Titles) return OnStoryEditTitleItem(column);

  const engine::TrackItemInfo info = InfoOf(*item);
  CClipSettingDlg dialog;
  dialog.fade_in = WholeSeconds(info.fade_in);
  dialog.fade_out = WholeSeconds(info.fade_out);
  dialog.level = info.level / kLevelPerStep;
  if (dialog.DoModal() != ui::IDOK) return;
  story_->SetItemVolume(column, dialog.level * kLevelPerStep, track);
  story_->SetItemFades(column, dialog.fade_in * kSecond, dialog.fade_out * kSecond, track);
  Refresh();
}

// A negative index asks for a new title, and any other edits the title with that index.
void CMainEditDlg::OnStoryEditTitleItem(int index) {
  // Taken first, because the preview may play on behind the dialog.
  const Time start = PreviewedStoryTime();
  CTitleSettingDlg dialog;
  dialog.settings = SettingsOfTitle(*story_, index);
  if (dialog.DoModal() != ui::IDOK) return;

  // The title is inserted only after OK, so cancelling leaves the story unchanged. InsertTitle
  // gives the index at which the update below then fills in the text and the rest.
  if (index < 0) index = story_->InsertTitle(start);
  const TitleSettings& title = dialog.settings;
  story_->UpdateTitle(index, title.attributes, title.text, title.motion, title.alignment,
                      title.lead_in * kSecond, title.lead_out * kSecond);
  Refresh();
}

}  // namespace editor
