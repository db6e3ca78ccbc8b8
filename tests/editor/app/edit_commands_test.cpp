/*
 * Drives the story's editing commands through the main dialog and reads the outcome from the
 * story, the selection, the preview and the panels. Records go by address in a message parameter,
 * and the commands that open a dialog run inside Converse, which answers it. Most expectations are
 * in frames of 1001/30000 second, so a second comes to 29.97 frames and is expected as 30.
 * AddClips leaves its last clip, index 2, selected, and several tests build on that.
 */
#include <QPlainTextEdit>

#include "editor/dialogs/clip_setting_dialog.h"
#include "editor/dialogs/picture_time_dialog.h"
#include "editor/dialogs/transition_dialog.h"
#include "editor/preview/trim_panel.h"
#include "editor/skin/scroll_bar.h"
#include "editor/storyboard/storyboard_panel.h"
#include "editor/storyboard/timeline.h"
#include "tests/editor/app/main_dialog_fixture.h"

namespace editor {
namespace {

using Ref = StoryItemRef;

class EditCommandsTest : public MainDialogTest {
 protected:
  static constexpr int kOk = 1001, kCancel = 1002;  // Of the transition and picture dialogs.

  // `before` is the text that the dialog has to begin with.
  void WriteTitle(int index, const QString& before, const QString& text) {
    // The reply borrows the texts by reference, which holds because Converse returns only after
    // the command has.
    Converse(WM_STORY_EDIT_TITLE_ITEM, index, {[&](QWidget* dialog) {
               auto* edit = dialog->findChild<QPlainTextEdit*>();
               EXPECT_EQ(edit->toPlainText(), before);
               edit->setPlainText(text);
               Buttons({ui::IDOK})(dialog);
             }});
  }
};

TEST_F(EditCommandsTest, WhatIsNoClipIsPassedOverInSilence) {
  // The sound is refused too, since Drop aims at the video track by default. The empty reply list
  // turns any modal dialog into a failure.
  Converse(
      [&] {
        Drop(test::TempPath("gone.avi"));
        Drop(test::WriteText(test::TempPath("text.avi"), "no movie"));
        Drop(test::NumberedClip({.kind = test::ClipKind::Wav}));
      },
      {});
  EXPECT_EQ(story().GetClipCount(), 0);
  EXPECT_FALSE(story().IsModified());
}

TEST_F(EditCommandsTest, ASoundLandsAtItsDropTimeAndIsCutBackInFrontOfTheNext) {
  const std::string sound = test::NumberedClip({.kind = test::ClipKind::Wav});
  // The sound for second 9 is dropped last, so it has to be placed between two that are there
  // already and becomes the selected item, index 1.
  for (const int second : {10, 1, 9}) Drop(sound, Track::Audio1, second * kSecond);

  EXPECT_EQ(Selection(), (Ref{Track::Audio1, 1}));
  for (int column = 0; const int second : {1, 9, 10}) {
    const engine::CMediaClip& item = *story().GetClip(column++, Track::Audio1);
    EXPECT_EQ(item.GetStart(), second * kSecond);
    EXPECT_EQ(item.GetInPoint(), 0);
    // The sound has 60 frames, about two seconds. The one at 9 has a single second until the next
    // begins at 10 and keeps 30 frames; the one at 1 ends near 3 and stays whole.
    EXPECT_EQ(media::TimeToFrame(item.GetSpan()), second == 9 ? 30 : 60);
  }
}

TEST_F(EditCommandsTest, ATvRecordingKeepsItsProgram) {
  AddClips();
  const DragItemBlock block = DragItemBlock::ForFile(test::NumberedClip({}), 77).value();
  // The parameter names the first place of a sound track, yet the recording is expected behind the
  // three video clips, at index 3.
  Send(WM_STORY_INSERT_TV, Ref{Track::Audio1, 0}.ToParam(), ui::ToParam(&block));
  int32_t program = 0;
  EXPECT_TRUE(story().GetClip(3)->GetRecordingId(&program));
  EXPECT_EQ(program, 77);
  EXPECT_EQ(Selection(), (Ref{Track::Video, 3}));
}

TEST_F(EditCommandsTest, TheSelectionFollowsAMoveAndEndsWithADeletion) {
  AddClips();
  // No clip has index 99, so nothing may move. Had another clip been moved instead, the order
  // checked below would be different.
  Send(WM_STORY_MOVE_ITEM, 99, 0);
  // The target counts places before the clip is taken out: 3 is behind the last clip, and clip 0
  // ends up at index 2.
  Send(WM_STORY_MOVE_ITEM, 0, 3);
  EXPECT_EQ(story().GetClip(2)->GetName(), "0");
  EXPECT_EQ(Selection(), (Ref{Track::Video, 2}));

  // -1 stands for the selected item. The first deletion ends the selection, so the second finds
  // nothing to delete and two clips remain.
  for (int time = 0; time < 2; ++time) Send(WM_STORY_DELETE_ITEM, -1);
  EXPECT_EQ(Find<CStoryBoardWnd>().count(), 2);
  EXPECT_EQ(Selection(), Ref{});
  EXPECT_EQ(PreviewedFrame(), -1);
}

TEST_F(EditCommandsTest, EveryWayOfSettingTheInMarkRenewsTheThumbnail) {
  AddClips();
  const auto thumbnail = [&] { return test::FrameNumberOf(*story().GetClip(2)->GetThumbnail()); };
  auto& panel = Find<CTrimPanelWnd>();
  auto& in_field = dynamic_cast<CTimeCodeCtrl&>(*panel.GetDlgItem(CTrimPanelWnd::kInFieldId));

  // 1001 ms is exactly frame 30. The 500 ms typed in further down are 14.985 frames and give the
  // thumbnail of frame 15.
  Send(WM_PREVIEW_SEEK_MS, 1001);
  Send(WM_STORY_MARK_FROM_PREVIEW, 0, 1);
  EXPECT_EQ(in_field.GetTime(), 1001);
  EXPECT_EQ(thumbnail(), 30);

  in_field.SetTime(500);
  ui::SendMessage(&panel, WM_SKIN_BUTTON, CTrimPanelWnd::kApplyId);
  EXPECT_EQ(thumbnail(), 15);
}

TEST_F(EditCommandsTest, ASeekFindsItsClipAndFrameWhenAFileIsMissing) {
  AddClips(true);
  Send(WM_STORY_SELECT, 2);
  SetMarks({.in_point = FrameToTime(20)});
  TransitionDropRecord transition{FrameToTime(10), 1};
  Send(WM_STORY_SET_TRANSITION, 1, ui::ToParam(&transition));
  // Starts from the missing clip, so the first seek has to leave it for one that is present.
  Send(WM_STORY_SELECT, 0);

  // Clip 1 is frames 0 to 59 of the story, and clip 2 frames 50 to 89.
  const struct {
    int story_frame, clip, clip_frame;
  } seeks[] = {{5, 1, 5}, {55, 1, 55}, {70, 2, 40}, {55, 2, 25}, {49, 1, 49}};
  // The order of the seeks matters, because story frame 55 lies in both clips and the one already
  // selected keeps it: clip 1 after frame 5, clip 2 after frame 70. In clip 2 the frame is the
  // story frame less 50 plus the in point of 20, so 70 gives 40 and 55 gives 25.
  for (const auto& [story_frame, clip, clip_frame] : seeks) {
    Seek(FrameToTime(story_frame));
    EXPECT_EQ(Selection(), (Ref{Track::Video, clip})) << story_frame;
    EXPECT_EQ(PreviewedFrame(), clip_frame) << story_frame;
  }
  // The time is written back through the message, and one beyond the end comes back as the length
  // of the track.
  EXPECT_EQ(Seek(100 * kSecond), story().GetTrackLength(Track::Video));
}

TEST_F(EditCommandsTest, ThePlayCursorShowsOnlyBetweenTheMarks) {
  AddClips();
  SetMarks({.in_point = FrameToTime(20), .out_point = FrameToTime(40)});
  const Time start = story().GetItemStart(2, Track::Video);
  for (const int frame : {19, 20, 40, 41}) {
    const Time position = FrameToTime(frame);
    Send(WM_PREVIEW_POSITION, ui::ToParam(&position));
    EXPECT_EQ(Find<CStoryBoardWnd>().timeline()->play_position(),
              frame % 20 == 0 ? start + FrameToTime(frame - 20) : -1);
  }
}

TEST_F(EditCommandsTest, ATitleStartsAtThePreviewedTimeAndIsEditedAndMoved) {
  AddClips();
  // With 20 frames trimmed off, the preview's position within the clip differs from the story
  // time, and the title has to take the latter.
  SetMarks({.in_point = FrameToTime(20)});
  const Time time = story().GetItemStart(2, Track::Video) + FrameToTime(10);
  Seek(time);
  // Index -1 writes a new title, and index 0 edits the one just made.
  WriteTitle(-1, "", "題名");
  WriteTitle(0, "題名", "おわり");
  ASSERT_EQ(story().GetItemCount(Track::Titles), 1);
  EXPECT_EQ(story().GetTitleItem(0)->GetText(), "おわり");
  EXPECT_EQ(story().GetTitleItem(0)->GetStart(), time);

  Send(WM_STORY_SELECT, Ref{Track::Titles, 0}.ToParam());
  EXPECT_EQ(PreviewedFrame(), -1);
  SetMarks({.start = kSecond, .length = FrameToTime(40)});
  EXPECT_EQ(story().GetTrackLength(Track::Titles), kSecond + FrameToTime(40));
  Send(WM_STORY_VIEW_MODE, 0);
  EXPECT_EQ(Selection(), Ref{});
}

TEST_F(EditCommandsTest, ATransitionIsLengthenedOrRemoved) {
  constexpr int kTwoSeconds = 1012;
  AddClips();
  // There is no transition yet, so the command may open no dialog.
  Converse(WM_STORY_EDIT_TRANSITION, 0, {});
  TransitionDropRecord transition{kSecond, 3};
  Send(WM_STORY_SET_TRANSITION, 0, ui::ToParam(&transition));
  const auto after = [&](std::vector<int> buttons) {
    Converse(WM_STORY_EDIT_TRANSITION, 0, {Buttons(std::move(buttons))});
    const engine::CMediaClip& clip = *story().GetClip(0);
    return TransitionDropRecord{clip.GetTransitionLength(), clip.GetTransitionEffect()};
  };
  // Cancel drops the choice of two seconds. The length is 30 whole frames, 1.001 seconds, and not
  // the one second that was sent.
  EXPECT_EQ(after({kTwoSeconds, kCancel}), (TransitionDropRecord{FrameToTime(30), 3}));
  EXPECT_EQ(after({kTwoSeconds, kOk}), (TransitionDropRecord{FrameToTime(60), 3}));
  EXPECT_EQ(after({CTransitionDlg::kRemove}), TransitionDropRecord{});
}

TEST_F(EditCommandsTest, ATitlePictureIsMovedOrRemoved) {
  constexpr int kAtTheEnd = 1004;
  AddClips();
  // A clip without a title picture has nothing to edit, so no dialog may come.
  Converse(WM_STORY_EDIT_PICTURE, 1, {});
  const std::string picture =
      test::WriteBytes(test::TempPath("a.bmp"), os::PackedDib(8, 8).ToBmp());
  const DragItemBlock block = DragItemBlock::ForFile(picture).value();
  Send(WM_STORY_SET_PICTURE, 1, ui::ToParam(&block));
  EXPECT_EQ(story().GetClip(1)->GetTitlePicture(), picture);

  Converse(WM_STORY_EDIT_PICTURE, 1, {Buttons({kAtTheEnd, kOk})});
  // The choice of the end shows as a negative duration. The tolerance of one frame covers the
  // rounding: three seconds are 89.91 frames, and 90 of them are 3.003 seconds.
  EXPECT_NEAR(story().GetClip(1)->GetTitlePictureDuration(), -3 * kSecond, media::kFramePeriod);
  Converse(WM_STORY_EDIT_PICTURE, 1, {Buttons({CPictureTimeDlg::kRemove})});
  EXPECT_EQ(story().GetClip(1)->GetTitlePicture(), "");
  EXPECT_FALSE(QueryClipInfo(main_.get(), 1).has_title_picture);
}

TEST_F(EditCommandsTest, FadesAndLevelGoThroughTheirDialog) {
  AddClips();
  Send(WM_STORY_SET_LEVEL, -1, 150);
  // The dialog counts the level in tens, so 150 is shown as 15. The sliders get 1, 2 and 3 in the
  // order of the dialog's children, which the checks below read as fade-in seconds, fade-out
  // seconds and a volume of 30. Another order of the children would swap them.
  Converse(WM_STORY_EDIT_ITEM, -1, {[](QWidget* dialog) {
             EXPECT_EQ(dynamic_cast<CClipSettingDlg&>(*dialog).level, 15);
             int value = 0;
             for (QObject* child : dialog->children()) {
               if (auto* slider = dynamic_cast<CImageScrollBar*>(child))
                 slider->SetScrollPos(++value);
             }
             Buttons({ui::IDOK})(dialog);
           }});
  EXPECT_EQ(story().GetClip(2)->GetFadeIn(), kSecond);
  EXPECT_EQ(story().GetClip(2)->GetFadeOut(), 2 * kSecond);
  EXPECT_EQ(story().GetClip(2)->GetVolume(), 30);
}

}  // namespace
}  // namespace editor
