/*
 * Tests the main dialog as a whole, with its size, albums, wheel, tool tips and the queries that
 * panels put to it, and also the registration of the project file type. Dialog tests press buttons
 * or send messages and then look at the panels or at the stored settings. What is decided as the
 * dialog is made, such as its size, needs a Restart after the change.
 */
#include <QApplication>
#include <QWheelEvent>

#include "editor/app/file_association.h"
#include "editor/lists/album_list.h"
#include "editor/lists/album_name_list.h"
#include "editor/lists/effect_palette.h"
#include "editor/preview/preview_panel.h"
#include "platform/os/module.h"
#include "tests/editor/app/main_dialog_fixture.h"

namespace editor {
namespace {

using Main = CMainEditDlg;

TEST(FileAssociationTest, CreatesItsKeysUpToTheFirstThatExists) {
  const auto key = [](const char* path) {
    return os::RegKey::Create(os::RegRoot::ClassesRoot, path);
  };
  // The key exists beforehand as another program's. Registration still writes the extension's key,
  // then meets this one and stops, leaving its value alone and the icon unset.
  key("QuelVendaro").Set("", "another program's");
  RegisterFileAssociation();
  EXPECT_EQ(key(".vds").Query(""), "QuelVendaro");
  EXPECT_EQ(key("QuelVendaro").Query(""), "another program's");
  // Reading through the helper creates the key, but a key without a value still answers nullopt.
  EXPECT_EQ(key("QuelVendaro\\DefaultIcon").Query(""), std::nullopt);
}

TEST(FileAssociationTest, NamesTheProgramsIcon) {
  RegisterFileAssociation();
  EXPECT_EQ(os::RegKey::Create(os::RegRoot::ClassesRoot, "QuelVendaro\\DefaultIcon").Query(""),
            os::GetModulePath() + ",1");
}

TEST_F(MainDialogTest, TheLargeLayoutNeedsAllOf1024By768) {
  EXPECT_EQ(main_->size(), QSize(1024, 768));
  // Each screen is one pixel short in one direction, which is enough for the small layout.
  for (const QSize screen : {QSize(1024, 767), QSize(1023, 768)}) {
    screen_.resize(screen);
    Restart();
    EXPECT_EQ(main_->size(), QSize(800, 600));
  }
}

TEST_F(MainDialogTest, TheChosenAlbumIsShownAndFoundAgainAmongNewOnes) {
  test::WriteText(test::TempPath("albums/C/song.wav"), "");
  EXPECT_EQ(main_->caption(), "A");
  Press(Main::kAlbumNamesButton);
  EXPECT_TRUE(Find<CImageTextListWnd>().isVisible());
  EXPECT_FALSE(Find<CMpegAlbumWnd>().isVisible());

  Find<CImageTextListWnd>().SetSelection(2);
  Send(WM_SHOW_VIDEO_ALBUM);
  EXPECT_FALSE(Find<CImageTextListWnd>().isVisible());
  EXPECT_TRUE(FindButton(*main_, Main::kVideoAlbumButton)->GetCheck());
  EXPECT_EQ(main_->caption(), "C");
  EXPECT_EQ(Find<CMpegAlbumWnd>().GetCount(), 1);

  main_.reset();
  EXPECT_EQ(Settings().Query("LastAlbum"), "C");
  // The name is stored in another case, and the new folder B2 moves C from index 2 to 3, so the
  // album has to be found by its name regardless of case and not by a remembered position.
  Settings().Set("LastAlbum", "c");
  std::filesystem::create_directory(test::TempPath("albums/B2"));
  Restart();
  EXPECT_EQ(Find<CImageTextListWnd>().GetSelection(), 3);
  EXPECT_EQ(main_->caption(), "C");
}

TEST_F(MainDialogTest, RunsWithoutAlbums) {
  Settings().Set("ZANDIR PATH", test::TempPath("nowhere"));
  Restart();
  EXPECT_EQ(main_->caption(), "");
  const std::string clip = test::NumberedClip({});
  // Without an album there is nothing to register the clip in, and the answer is 0.
  EXPECT_EQ(Send(WM_ALBUM_REGISTER_FILE, ui::ToParam(&clip)), 0);
}

TEST_F(MainDialogTest, TheWheelScrollsTheListUnderItByOneRow) {
  Press(Main::kEffectsButton);
  const auto turn = [&](QPoint point, int delta) {
    QWheelEvent event(point, screen_.mapToGlobal(point), {}, {0, delta}, {}, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(main_.get(), &event);
    return Find<CEffectMgrWnd>().GetListScrollPos();
  };
  // The distance does not count, just the direction: four notches of 120 move one row, and so does
  // a delta of -1. The point at (500, 200) lies outside the list and leaves it at row 2.
  EXPECT_EQ(turn({90, 140}, -480), 1);
  EXPECT_EQ(turn({228, 300}, -1), 2);
  EXPECT_EQ(turn({500, 200}, -120), 2);
  EXPECT_EQ(turn({90, 140}, 120), 1);
}

TEST_F(MainDialogTest, ToolTipsAreSwitchedOffOnlyByOk) {
  constexpr int kSwitch = 13001;
  const auto edit = [&] { Press(Main::kToolTipsButton); };
  // The switch is pressed both times, and after Cancel the tool tips are still there.
  Converse(edit, {Buttons({kSwitch, ui::IDCANCEL})});
  EXPECT_NE(FindButton(*main_, Main::kHelpButton)->toolTip(), "");
  Converse(edit, {Buttons({kSwitch, ui::IDOK})});
  EXPECT_EQ(FindButton(*main_, Main::kHelpButton)->toolTip(), "");
  // The change reaches the buttons of the panels too.
  EXPECT_EQ(FindButton(Find<CPreviewPanelDlg>(), CPreviewPanelDlg::kPlayButton)->toolTip(), "");
}

TEST_F(MainDialogTest, QueriesResolveTheSelectionAndKnowMissingItems) {
  EXPECT_FALSE(QueryItem(main_.get(), StoryItemRef::Selected()));
  AddClips();
  Drop(test::NumberedClip({.kind = test::ClipKind::Wav}), Track::Audio2, kSecond);

  EXPECT_EQ(QueryItem(main_.get(), StoryItemRef::Selected())->start, kSecond);
  // The selected item is the sound on Audio2, yet -1 on the video track still finds a clip there.
  EXPECT_EQ(QueryItem(main_.get(), {Track::Video, -1})->name, "0");
  EXPECT_FALSE(QueryItem(main_.get(), {Track::Video, 3}));
  EXPECT_FALSE(QueryItem(main_.get(), {Track{9}, 0}));
  EXPECT_EQ(Send(WM_STORY_GET_CURRENT, 2), 0);
  EXPECT_EQ(Send(WM_STORY_GET_CURRENT, 0), -1);
  EXPECT_EQ(Send(WM_STORY_QUERY_COUNT, 2), 1);
  // Track 2 is the one with the sound. A number that is no track, such as 7, gets the count of the
  // three video clips.
  EXPECT_EQ(Send(WM_STORY_QUERY_COUNT, 7), 3);
  // 180 frames of 1001/30 ms are 6006 ms.
  EXPECT_EQ(Send(WM_STORY_GET_LENGTH, 0, 0), 6006);
  // The selected index is 0 here, but on the sound track, so the video clip with the same index
  // must not count as selected.
  EXPECT_FALSE(QueryClipInfo(main_.get(), 0).selected);
}

TEST_F(MainDialogTest, AClipsOverlapsAreItsOwnWhenAnotherIsMissing) {
  AddClips(true);
  TransitionDropRecord transition{FrameToTime(15), 1};
  Send(WM_STORY_SET_TRANSITION, 1, ui::ToParam(&transition));
  EXPECT_FALSE(QueryClipInfo(main_.get(), 0).valid);
  EXPECT_EQ(QueryClipInfo(main_.get(), 0).overlap_after, 0);
  // 15 of the clip's 60 frames are 25 percent. The missing clip 0 keeps its index, so the overlap
  // must not slip to a neighbour.
  EXPECT_EQ(QueryClipInfo(main_.get(), 1).overlap_after_percent, 25);
  EXPECT_EQ(QueryClipInfo(main_.get(), 2).overlap_before, FrameToTime(15));
}

}  // namespace
}  // namespace editor
