#include "editor/skin/time_code.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/editor/fake_parent.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

class TimeCodeTest : public testing::Test {
 protected:
  QString Shown() const {
    QStringList texts;
    for (const QLineEdit* field : fields_) texts << field->text();
    return texts.join(':');
  }
  int FocusedField() const { return static_cast<int>(fields_.indexOf(parent_.focusWidget())); }
  void Type(std::string_view keys) const {
    for (const char key : keys) QTest::keyClick(parent_.windowHandle(), key);
  }
  void Press(Qt::Key key) const { QTest::keyClick(parent_.windowHandle(), key); }

  test::FakeParent parent_;
  CTimeCodeCtrl* control_ = ui::CreateChild<CTimeCodeCtrl>(&parent_, {50, 50, 100, 30}, 0);
  QList<QLineEdit*> fields_ = control_->findChildren<QLineEdit*>();
};

TEST_F(TimeCodeTest, ShowsATimeAsItIsAndClampsAFieldThatIsLeft) {
  control_->SetTime(3'723'456);
  EXPECT_EQ(Shown(), "01:02:03:456");
  EXPECT_EQ(control_->GetTime(), 3'723'456u);

  control_->SetTime(360'000'000);
  EXPECT_EQ(Shown(), "100:00:00:000");
  test::Click(fields_[0]);
  test::Click(fields_[1]);
  EXPECT_EQ(Shown(), "99:00:00:000");
}

TEST_F(TimeCodeTest, TypingReplacesAFieldTakesOnlyDigitsAndMovesOnWhenItIsFull) {
  control_->SetTime(3'723'456);
  test::Click(fields_[1]);
  Type("7a-5");
  EXPECT_EQ(Shown(), "01:59:03:456");
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Right);
  Type("12");
  EXPECT_EQ(Shown(), "01:59:00:12");
  Type("3");
  EXPECT_EQ(FocusedField(), 0);
  EXPECT_EQ(control_->GetTime(), 7'140'123u);
}

// The field that a full time leaves with the focus is the one the next time begins in: set back by
// the owner and clicked again at its start, it must take every digit typed.
TEST_F(TimeCodeTest, EveryDigitTypedTakesAlsoInAFieldThatKeptTheFocus) {
  control_->SetTime(0);
  test::Click(fields_[0]);
  Type("000001000");
  EXPECT_EQ(control_->GetTime(), 1'000u);
  ASSERT_EQ(FocusedField(), 0);

  control_->SetTime(5'000);
  test::Click(fields_[0], {2, 8});
  Type("000002000");
  EXPECT_EQ(control_->GetTime(), 2'000u);
  EXPECT_EQ(FocusedField(), 0);

  // Arrows take the caret into a full field; a digit then replaces the one after it.
  control_->SetTime(3'723'456);
  test::Click(fields_[1]);
  Press(Qt::Key_Left);
  Type("4");
  EXPECT_EQ(Shown(), "01:42:03:456");
  EXPECT_EQ(FocusedField(), 1);
  Type("5");
  EXPECT_EQ(Shown(), "01:45:03:456");
  EXPECT_EQ(FocusedField(), 2);
}

// Gaining the focus selects a field, but a click in the field that has it places the caret as in
// any text, so that one digit can be changed.
TEST_F(TimeCodeTest, AClickInTheFocusedFieldPlacesTheCaretOnTheDigitToChange) {
  control_->SetTime(3'723'456);
  test::Click(fields_[2], {10, 8});
  EXPECT_EQ(fields_[2]->selectedText(), "03");
  test::Click(fields_[2], {10, 8});
  EXPECT_FALSE(fields_[2]->hasSelectedText());
  EXPECT_EQ(fields_[2]->cursorPosition(), 1);
  Type("7");
  EXPECT_EQ(Shown(), "01:02:07:456");
  EXPECT_EQ(FocusedField(), 3);
}

TEST_F(TimeCodeTest, TheLeftArrowGoesToTheStartOfAFieldAndThenBack) {
  control_->SetTime(0);
  test::Click(fields_[0]);
  Press(Qt::Key_Left);
  EXPECT_EQ(FocusedField(), 0);
  Press(Qt::Key_Left);
  EXPECT_EQ(FocusedField(), 3);
}

}  // namespace
}  // namespace editor
