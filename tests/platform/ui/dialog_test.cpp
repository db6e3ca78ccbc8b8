/*
 * Runs a small dialog through its ways of ending and of being placed and moved. Modal cases queue
 * an action before the dialog opens and compare what DoModal returns; the modeless case sends
 * mouse events and compares positions.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/ui/application.h"
#include "tests/support/editor/fake_parent.h"
#include "tests/support/editor/mouse.h"

namespace ui {
namespace {

class Popup : public CDialog {
 public:
  Popup() : CDialog(Kind::Popup) {}

 protected:
  void OnInitDialog() override {
    resize(200, 100);
    CenterWindow();
  }
  // The top 20 rows of the window count as its caption.
  bool IsCaption(QPoint point) const override { return point.y() < 20; }
};

class DialogTest : public testing::Test {
 protected:
  DialogTest() { SetMainWindow(&main_window_); }

  test::FakeParent main_window_;
};

TEST_F(DialogTest, EnterEscAndClosingEndAModalDialog) {
  const std::pair<std::function<void(QWidget*)>, int> cases[] = {
      {[](QWidget* dialog) { QTest::keyClick(new QLineEdit(dialog), Qt::Key_Return); }, IDOK},
      {[](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, IDCANCEL},
      {[](QWidget* dialog) { dialog->close(); }, IDCANCEL},
      {[](QWidget* dialog) { static_cast<CDialog*>(dialog)->EndDialog(1008); }, 1008},
  };
  for (const auto& [action, result] : cases) {
    Popup dialog;
    // Has to come before DoModal, which does not return until the dialog has ended.
    test::InNextModalDialog(action);
    EXPECT_EQ(dialog.DoModal(), result);
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST_F(DialogTest, IsCentredOverTheMainWindowAndDraggedByItsCaptionOnly) {
  Popup dialog;
  dialog.CreateModeless();
  test::ShowWindow(&dialog);
  EXPECT_EQ(dialog.geometry().center(), main_window_.geometry().center());

  const QPoint start = dialog.pos();
  // Starts at y = 50, below the caption, so the dialog must stay where it is.
  test::MouseDrag(&dialog, {50, 50}, {60, 55});
  EXPECT_EQ(dialog.pos(), start);
  test::MousePress(&dialog, {50, 10});
  test::MouseMove(&dialog, {60, 15});
  // The dialog has followed the pointer by (10, 5), so the pointer at (60, 15) is back at (50, 10)
  // in the dialog's own coordinates.
  test::MouseRelease(&dialog, {50, 10});
  EXPECT_EQ(dialog.pos(), start + QPoint(10, 5));
}

}  // namespace
}  // namespace ui
