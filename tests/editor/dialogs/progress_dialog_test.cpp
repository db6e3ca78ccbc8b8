/*
 * Checks the progress dialog through the free functions that control it. Update moves the bar, and
 * ProgressDlgPump handles waiting events and returns false once the user has cancelled or no
 * dialog exists. The dialog is a child of the main window, and what it shows is read from grabbed
 * pictures.
 */
#include "editor/dialogs/progress_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "platform/ui/application.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using enum ProgressOperation;

class ProgressDialogTest : public testing::Test {
 protected:
  ProgressDialogTest() {
    ui::SetMainWindow(&main_window_);
    // The text outlives a dialog, so one left by an earlier test would show in the new one.
    ProgressDlgSetText("");
    ProgressDlgControl(Create);
  }
  ~ProgressDialogTest() override { ProgressDlgControl(Destroy); }

  CProgressDlg* Dialog() const {
    // The dialog is the child added last; once a test adds another kind of child to the main
    // window, this gives null.
    return dynamic_cast<CProgressDlg*>(main_window_.children().last());
  }

  test::FakeMainDialog main_window_;
};

TEST_F(ProgressDialogTest, TheBarGrowsWithTheWorkDone) {
  const QImage empty = test::Grab(Dialog());
  // The bar is 150 pixels wide and works in whole percents: 1 of 3 is 33 percent, and 150 × 33 /
  // 100 gives 49. It doesn't shrink (10 after 50 stays at 75), stays put for a total of 0 and
  // stops at 150.
  const std::tuple<int, int, int> steps[] = {{0, 100, 0},   {1, 3, 49},  {50, 100, 75},
                                             {10, 100, 75}, {90, 0, 75}, {120, 100, 150}};
  for (const auto& [done, total, width] : steps) {
    ProgressDlgControl(Update, done, total);
    const QImage shown = test::Grab(Dialog());
    int changed = 0;
    for (int x = 0; x < shown.width(); ++x) changed += shown.pixel(x, 70) != empty.pixel(x, 70);
    EXPECT_EQ(changed, width) << done << " of " << total;
  }
}

TEST_F(ProgressDialogTest, TheTextOutlivesTheDialogButTheCancelDoesNot) {
  const QImage blank = test::Grab(Dialog());
  ProgressDlgSetText("VideoCDファイルを作成中(42%)");
  const QImage with_text = test::Grab(Dialog());
  EXPECT_NE(with_text, blank);
  test::Click(FindButton(*Dialog(), ui::IDCANCEL));
  EXPECT_FALSE(ProgressDlgPump());

  ProgressDlgControl(Destroy);
  EXPECT_FALSE(ProgressDlgControl(Update, 1, 2));
  EXPECT_FALSE(ProgressDlgPump());
  // A new dialog starts uncancelled but with the old text, although nothing set it again.
  EXPECT_TRUE(ProgressDlgControl(Create));
  EXPECT_TRUE(ProgressDlgPump());
  const QRect text_box(40, 87, 150, 48);
  EXPECT_EQ(test::Grab(Dialog()).copy(text_box), with_text.copy(text_box));
  ProgressDlgControl(Update, 42, 100);
  test::Screenshot(Dialog(), "progress");
}

// The rows of the dialog that hold anything darker than the text's background.
std::pair<int, int> TextRows(const QImage& shown) {
  constexpr QRgb kTextBackground = 0xFFC8C8C8;
  // Start values that no row can have: without any text the result is {height, -1}, which the
  // ASSERT_LT on the reference rows rejects.
  int first = shown.height();
  int last = -1;
  for (int y = 87; y < 135; ++y) {
    for (int x = 16; x < 216; ++x) {
      if (shown.pixel(x, y) != kTextBackground) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
  }
  return {first, last};
}

TEST_F(ProgressDialogTest, EveryKindOfOutputShowsItsTextAndPercentOnOneLine) {
  ProgressDlgSetText("AVIファイルを作成中(0%)");
  // The shortest text gives the reference rows; a longer one that wrapped would cover other rows.
  const auto [top, bottom] = TextRows(test::Grab(Dialog()));
  ASSERT_LT(top, bottom);
  for (const char* kind : {"AVI", "MPEG", "MPEG2", "VideoCD"}) {
    ProgressDlgSetText(std::string(kind) + "ファイルを作成中(100%)");
    EXPECT_EQ(TextRows(test::Grab(Dialog())), std::pair(top, bottom)) << kind;
  }
  test::Screenshot(Dialog(), "progress_video_cd");
}

TEST_F(ProgressDialogTest, ClicksElsewhereAndClosingAreDroppedButEscAnywhereCancels) {
  auto* button = ui::CreateChild<CWndButton>(&main_window_, {10, 10, 20, 20}, 1);
  test::DoubleClick(button, {5, 5});
  EXPECT_FALSE(main_window_.close());
  EXPECT_EQ(main_window_.messages, test::Messages{});
  EXPECT_TRUE(ProgressDlgPump());

  // Posted, not sent, so it reaches the button only when ProgressDlgPump handles events.
  QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
  EXPECT_FALSE(ProgressDlgPump());

  ProgressDlgControl(Destroy);
  // The same button now gets through with two messages, which shows that the dialog held the
  // earlier clicks back.
  test::Click(button);
  EXPECT_EQ(main_window_.messages.size(), 2u);
}

}  // namespace
}  // namespace editor
