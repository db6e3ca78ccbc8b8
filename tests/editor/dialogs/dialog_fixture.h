#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "editor/skin/button.h"
#include "editor/skin/control_style.h"
#include "platform/ui/application.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"

namespace editor {

// Runs dialogs with the real skin and works them as a user does.
class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    ApplyControlStyle();
    ui::SetMainWindow(&main_window_);
  }

  // The dialog's result. The action has to end it.
  template <class Dialog>
  int Run(Dialog& dialog, const std::function<void()>& action) {
    dialog_ = &dialog;
    test::InNextModalDialog([&](QWidget*) {
      WaitForKeyboard();
      EXPECT_FALSE(dialog.windowTitle().isEmpty());
      EXPECT_TRUE(QRect(0, 0, 800, 600).contains(dialog.rect()));
      action();
      if (!dialog.isVisible()) return;
      ADD_FAILURE() << "The dialog stayed open";
      dialog.close();
    });
    return dialog.DoModal();
  }

  // A dialog's window counts as active already while its parent still has the keyboard.
  void WaitForKeyboard() const {
    dialog_->activateWindow();
    EXPECT_TRUE(test::PumpUntil([this] { return QApplication::activeWindow() == dialog_; }));
  }

  CWndButton* Button(int id) const { return FindButton(dynamic_cast<ui::CWnd&>(*dialog_), id); }

  void Press(std::initializer_list<int> ids) const {
    for (const int id : ids) test::Click(Button(id));
  }

  // The one checked button of the range, or 0.
  int Checked(int first_id, int last_id) const {
    int checked = 0;
    for (int id = first_id; id <= last_id; ++id) checked += Button(id)->GetCheck() ? id : 0;
    return checked;
  }

  template <class Widget = QComboBox>
  Widget* Control(int id) const {
    return dialog_->findChild<Widget*>(QString::number(id));
  }

  // Keys go to whatever has the focus in the dialog.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(dialog_->windowHandle(), key, modifiers);
  }

  void Type(std::string_view text) const {
    for (const char character : text) QTest::keyClick(dialog_->windowHandle(), character);
  }

  void Replace(int id, std::string_view text) const {
    test::Click(Control<QWidget>(id), {10, 10});
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Type(text);
  }

  // Through the drop-down list.
  void Select(int id, const QString& item) const {
    QComboBox* combo = Control(id);
    test::Click(combo, {combo->width() - 8, 10});
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(combo->findText(item), 0);
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = 0; row < combo->findText(item); ++row) QTest::keyClick(list, Qt::Key_Down);
    test::Screenshot(list->window(), "list" + std::to_string(id));
    QTest::keyClick(list, Qt::Key_Return);
    WaitForKeyboard();
  }

  // Whether the dialog follows a pointer that is pressed at this point.
  bool DragsAt(QPoint point) const {
    const QPoint place = dialog_->pos();
    const QPoint step(10, 5);
    test::MousePress(dialog_, point);
    test::MouseMove(dialog_, point + step);
    test::MouseRelease(dialog_, point);
    return dialog_->pos() == place + step;
  }

  void Screenshot(const std::string& name) const { test::Screenshot(dialog_, name); }

 private:
  test::FakeMainDialog main_window_;
  QWidget* dialog_ = nullptr;
};

}  // namespace editor
