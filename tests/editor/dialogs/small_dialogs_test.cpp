/*
 * Covers four small dialogs: clip values, picture time, the tool tip switch and the string list
 * popup. The first three are worked inside Run and read after it, to see what OK takes over and
 * what Cancel leaves. The popup has its own Choose loop, so StringListPopupTest queues the action
 * instead.
 */
#include <QTimer>

#include "editor/dialogs/clip_setting_dialog.h"
#include "editor/dialogs/picture_time_dialog.h"
#include "editor/dialogs/string_list_popup.h"
#include "editor/dialogs/tool_tip_option_dialog.h"
#include "tests/editor/dialogs/dialog_fixture.h"

namespace editor {
namespace {

using media::kSecond;
using SmallDialogsTest = DialogTest;

TEST_F(SmallDialogsTest, ClipValuesAreLimitedAndOnlyADraggedThumbChangesThem) {
  for (const int button : {ui::IDOK, ui::IDCANCEL}) {
    CClipSettingDlg dialog;
    dialog.fade_in = 25;
    dialog.fade_out = 2;
    dialog.level = 10;
    const int result = Run(dialog, [&] {
      test::Click(&dialog, {300, 153});
      // 75 pixels to the right move the level from 10 to 15, so one step is 15 pixels.
      test::MouseDrag(&dialog, {199, 225}, {274, 225});
      Screenshot("clip");
      Press({button});
    });
    EXPECT_EQ(result, button);
    // OK limits the 25 to 20; Cancel leaves even a value above the limit as it was given.
    EXPECT_EQ(dialog.fade_in, button == ui::IDOK ? 20 : 25);
    EXPECT_EQ(dialog.fade_out, 2);
    EXPECT_EQ(dialog.level, button == ui::IDOK ? 15 : 10);
  }
}

TEST_F(SmallDialogsTest, APictureTimeOpensAsTheNearestChoiceAndComesBackAsShown) {
  // The sign picks 1003 for positive times and 1004 for the others; 1005, 1006 and 1007 are 3, 5
  // and 7 seconds. 6.4 s opens as 3 and 6.5 s as 7, which fits rounding to whole seconds, with 3
  // standing in for a length without a button. What is shown comes back, so 0 returns as -3 s.
  const struct {
    media::Time given;
    int place, length;
    media::Time returned;
  } cases[] = {{-5 * kSecond, 1004, 1006, -5 * kSecond},
               {0, 1004, 1005, -3 * kSecond},
               {64'000'000, 1003, 1005, 3 * kSecond},
               {65'000'000, 1003, 1007, 7 * kSecond}};
  for (const auto& entry : cases) {
    CPictureTimeDlg dialog;
    dialog.SetValue(entry.given);
    const int result = Run(dialog, [&] {
      EXPECT_EQ(Checked(1003, 1004), entry.place);
      EXPECT_EQ(Checked(1005, 1007), entry.length);
      Screenshot("picture_time");
      Press({1001});
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.GetValue(), entry.returned);
  }
}

TEST_F(SmallDialogsTest, APictureTimeIsTakenWithEnterTooOrCancelledOrRemoved) {
  CPictureTimeDlg entered, cancelled, removed;
  Run(entered, [&] {
    Press({1004, 1007});
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(entered.GetValue(), -7 * kSecond);
  EXPECT_EQ(Run(cancelled, [&] { Press({1002}); }), ui::IDCANCEL);
  EXPECT_EQ(Run(removed, [&] { Press({1008}); }), 1008);
}

TEST_F(SmallDialogsTest, TheToolTipSwitchToggles) {
  for (const bool on : {true, false}) {
    CToolTipOptionDlg dialog;
    dialog.tool_tips_on = on;
    const int result = Run(dialog, [&] {
      EXPECT_EQ(Button(13001)->GetCheck(), on);
      Press({13001});
      EXPECT_EQ(Button(13001)->GetCheck(), !on);
      Screenshot("tool_tips");
      Press({ui::IDOK});
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.tool_tips_on, !on);
  }
}

class StringListPopupTest : public DialogTest {
 protected:
  static int Choose(int rows, const std::function<void(QWidget* popup)>& action) {
    QStringList texts;
    for (int row = 0; row < rows; ++row) texts << QString("アルバム %1").arg(row);
    CStringListPopup popup(texts);
    // Choose blocks, so the action is queued to run once its loop has started.
    QTimer::singleShot(0, [&] { action(&popup); });
    return popup.Choose();
  }

  static void RestOn(QWidget* popup, QPoint arrow) {
    // A changed picture is the sign of the first scroll step, so the list has moved by one row
    // when this returns.
    const QImage before = test::Grab(popup);
    test::MouseMove(popup, arrow);
    EXPECT_TRUE(test::PumpUntil([&] { return test::Grab(popup) != before; }));
  }
};

TEST_F(StringListPopupTest, AClickGivesTheRowOrNoneFromOutside) {
  const auto click_past_the_rows_then_the_third = [](QWidget* popup) {
    // Below the last of three rows: this click has to leave the popup open for the next one.
    test::Click(popup, {50, 110});
    test::Click(popup, {50, 90});
  };
  EXPECT_EQ(Choose(3, click_past_the_rows_then_the_third), 2);
  EXPECT_EQ(Choose(3, [](QWidget* popup) { test::Click(popup->parentWidget(), {5, 5}); }), -1);
  EXPECT_EQ(Choose(3, [](QWidget* popup) { QTest::keyClick(popup, Qt::Key_Escape); }), -1);
}

TEST_F(StringListPopupTest, RestingOnAnArrowScrolls) {
  for (const bool and_back : {false, true}) {
    const int row = Choose(11, [and_back](QWidget* popup) {
      RestOn(popup, {70, 254});
      test::Screenshot(popup, "string_list");
      if (and_back) RestOn(popup, {70, 34});
      // The same spot holds row 1 after one step down and row 0 after the step back.
      test::Click(popup, {50, 50});
    });
    EXPECT_EQ(row, and_back ? 0 : 1);
  }
}

}  // namespace
}  // namespace editor
