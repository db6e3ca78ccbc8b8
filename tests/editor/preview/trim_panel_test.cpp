/*
 * Drives the trim panel as the child of a fake main dialog. A test sends a clip with
 * WM_TRIM_SET_MARKS, clicks buttons or types, and reads the two time fields back. What the panel
 * reports ends up in main_ as marks and messages. Reset also depends on main_.selection, so tests
 * set that next to the marks.
 */
#include "editor/preview/trim_panel.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/graphics.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using engine::Track;
using media::kMillisecond;
using media::kSecond;
using test::Messages;
using Panel = CTrimPanelWnd;
using Times = std::pair<uint32_t, uint32_t>;

class TrimPanelTest : public testing::Test {
 protected:
  // A clip of 10 s, shown from 7 s in the story.
  void SelectClip() {
    engine::TrackItemInfo& clip = main_.Add(Track::Video, 7 * kSecond, 3 * kSecond, 2 * kSecond);
    // Puts the in point one unit short of 2.001 s: it must still read 2000, and apply must hand on
    // a plain 2 s.
    clip.in_point += kMillisecond - 1;
    main_.selection = {Track::Video, 0};
    ui::SendMessage(panel_, WM_TRIM_SET_MARKS, ui::ToParam(&clip));
  }
  CTimeCodeCtrl& Field(int id) const {
    return dynamic_cast<CTimeCodeCtrl&>(*panel_->GetDlgItem(id));
  }
  Times Shown() const {
    return {Field(Panel::kInFieldId).GetTime(), Field(Panel::kOutFieldId).GetTime()};
  }
  void Press(int id) const { test::Click(FindButton(*panel_, id)); }

  test::FakeMainDialog main_;
  // Must follow main_, its parent, because members are initialised in the order of their
  // declaration.
  Panel* panel_ = ui::CreateChild<Panel>(&main_, ui::Edges(594, 29, 799, 419), 1);
};

TEST_F(TrimPanelTest, AppliesTypedMarksCutBackToTheClip) {
  SelectClip();
  EXPECT_EQ(Shown(), Times(2000, 5000));
  test::Click(&Field(Panel::kOutFieldId), {58, 2});
  // Keys sent to the window go to the widget with the focus, which the click has just put on the
  // out field.
  for (const char key : {'1', '2'}) QTest::keyClick(main_.windowHandle(), key);
  EXPECT_EQ(Shown(), Times(2000, 12'000));
  test::Screenshot(&main_, "trim_panel");

  Press(Panel::kApplyId);
  // The field holds the typed 12 s, past the end of the 10 s clip, until apply cuts it to 10'000.
  EXPECT_EQ(Shown(), Times(2000, 10'000));
  EXPECT_EQ(main_.marks,
            (std::vector<ItemMarksRecord>{{7 * kSecond, 10 * kSecond, 2 * kSecond, 10 * kSecond}}));
}

// Points show as they are stored, cut to whole milliseconds, so that none reads past the clip: the
// end of a fresh clip of 10.000 s, one unit before it, reads 9.999 s, which apply keeps as it is.
TEST_F(TrimPanelTest, ShowsEachPointCutToWholeMilliseconds) {
  const std::pair<media::Time, uint32_t> points[] = {
      {10 * kSecond - 1, 9999},
      {10 * kSecond, 10'000},
      {media::FrameToTime(150) - 1, 5005},
      {166'833, 16},
      {kMillisecond - 1, 0},
  };
  for (const auto& [point, shown] : points) {
    engine::TrackItemInfo item;
    item.in_point = point;
    item.out_point = point;
    ui::SendMessage(panel_, WM_TRIM_SET_MARKS, ui::ToParam(&item));
    EXPECT_EQ(Shown(), Times(shown, shown)) << point;
  }

  engine::TrackItemInfo& fresh = main_.Add(Track::Video, 0, 10 * kSecond - 1);
  fresh.length = 10 * kSecond;
  main_.selection = {Track::Video, 0};
  ui::SendMessage(panel_, WM_TRIM_SET_MARKS, ui::ToParam(&fresh));
  Press(Panel::kApplyId);
  EXPECT_EQ(Shown(), Times(0, 9999));
  // Apply stores the time as shown, so the end moves from 10 s - 1 to exactly 9999 ms.
  EXPECT_EQ(main_.marks.at(0).out_point, 9999 * kMillisecond);
}

TEST_F(TrimPanelTest, ResetsToTheWholeClipOrWithNoSelectionToZero) {
  SelectClip();
  Press(Panel::kResetId);
  EXPECT_EQ(Shown(), Times(0, 10'000));
  EXPECT_EQ(main_.marks.at(0), (ItemMarksRecord{7 * kSecond, 10 * kSecond, 0, 10 * kSecond}));

  main_.selection = {};
  ui::SendMessage(panel_, ui::WM_COMMAND, Panel::kResetId);
  EXPECT_EQ(Shown(), Times(0, 0));
}

TEST_F(TrimPanelTest, NoFieldTakesTheFocusWhenADialogCloses) {
  const test::FakeParent dialog;
  test::ShowWindow(&main_);
  EXPECT_EQ(main_.focusWidget(), panel_);
}

TEST_F(TrimPanelTest, TheToggleStartsCheckedAndReportsEachFlip) {
  EXPECT_EQ(ui::SendMessage(panel_, WM_TRIM_GET_MARK_MODE), 1);
  Press(Panel::kMarkModeId);
  EXPECT_EQ(ui::SendMessage(panel_, WM_TRIM_GET_MARK_MODE), 0);
  // A bare command reports the state without flipping it, hence the second 0; the click after it
  // flips the toggle back to 1.
  ui::SendMessage(panel_, ui::WM_COMMAND, Panel::kMarkModeId);
  Press(Panel::kMarkModeId);
  EXPECT_EQ(main_.messages, (Messages{{21007, 0}, {21007, 0}, {21007, 1}}));
}

TEST_F(TrimPanelTest, TakesMarksFromThePreviewAndStartsATitleOnlyOnceEnabled) {
  // The third click meets a disabled button and sends nothing, so 21014 comes once, after
  // enabling. Both marks send 21009, with 1 for in and 0 for out.
  for (const int id : {Panel::kMarkInId, Panel::kMarkOutId, Panel::kNewTitleId}) Press(id);
  panel_->EnableNewTitleButton(true);
  Press(Panel::kNewTitleId);
  EXPECT_EQ(main_.messages, (Messages{{21009, 0, 1}, {21009, 0, 0}, {21014, -1}}));
}

}  // namespace
}  // namespace editor
