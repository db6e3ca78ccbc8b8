/*
 * Checks the texts and answers of the message boxes that ShowMessage brings up by code, with and
 * without the skin. Answer arranges for an action to run inside the next modal dialog and then
 * calls ShowMessage, which returns the id of the answer; the key and button helpers are built on
 * it.
 */
#include "editor/dialogs/message_dialog.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/application.h"
#include "platform/ui/font.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

class MessageDialogTest : public testing::Test {
 protected:
  MessageDialogTest() { ui::SetMainWindow(&main_window_); }

  static int Answer(int code, const std::function<void(CMessageDlg&)>& action) {
    // Set up first, because ShowMessage doesn't return until the action has closed the dialog. The
    // reference cast throws if some other dialog turns up.
    test::InNextModalDialog([&](QWidget* dialog) { action(dynamic_cast<CMessageDlg&>(*dialog)); });
    return ShowMessage(code);
  }
  static int AnswerWithKey(int code, Qt::Key key) {
    return Answer(code, [key](CMessageDlg& dialog) { QTest::keyClick(&dialog, key); });
  }
  static int AnswerWithButton(int code, int id) {
    return Answer(code, [id](CMessageDlg& dialog) { test::Click(FindButton(dialog, id)); });
  }

  test::FakeMainDialog main_window_;
};

TEST_F(MessageDialogTest, EveryTextFitsItsBoxAndEnterIsOkOrYes) {
  for (const int code : {1, 2, 3, 4, 8, 12, 13, 14, 15, 16, 17}) {
    const int result = Answer(code, [code](CMessageDlg& dialog) {
      const QRect box(0, 0, 295, 43);
      const QFontMetrics metrics(ui::GothicFont(-12));
      EXPECT_FALSE(dialog.text().isEmpty());
      // Wrapped to 295 pixels the text may be at most 43 high; a longer one makes the bounding
      // rectangle outgrow the box.
      EXPECT_TRUE(box.contains(metrics.boundingRect(box, Qt::TextWordWrap, dialog.text()))) << code;
      test::Screenshot(&dialog, "message" + std::to_string(code));
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(result, code == 12 || code == 15 || code == 17 ? ui::IDYES : ui::IDOK) << code;
  }
}

TEST_F(MessageDialogTest, ButtonsAndEscGiveTheirIds) {
  EXPECT_EQ(AnswerWithButton(1, ui::IDOK), ui::IDOK);
  EXPECT_EQ(AnswerWithButton(17, ui::IDYES), ui::IDYES);
  EXPECT_EQ(AnswerWithButton(17, ui::IDNO), ui::IDNO);
  EXPECT_EQ(AnswerWithKey(17, Qt::Key_Escape), ui::IDCANCEL);
}

TEST_F(MessageDialogTest, ACodeWithoutAMessageShowsNothingAndIsNeverYes) {
  // Called without Answer, as no dialog comes up for an action to run in.
  EXPECT_EQ(ShowMessage(6), 0);
  for (const int code : {-1, 0, 5, 9, 18}) EXPECT_EQ(ShowMessage(code), 2);
}

TEST_F(MessageDialogTest, WithoutTheSkinItCanStillBeReadAndAnswered) {
  // Not used by name: that it exists during Answer is what leaves the dialog without its skin.
  const CResourceModule nothing_loaded;
  const int result = Answer(17, [](CMessageDlg& dialog) {
    EXPECT_TRUE(dialog.children().empty());
    EXPECT_TRUE(dialog.rect().contains(320, 60));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(result, ui::IDYES);
}

}  // namespace
}  // namespace editor
