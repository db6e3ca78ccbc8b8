/*
 * Works the custom-drawn file dialog by typed names and pointer presses, then checks the path it
 * hands back and the files it lists. Files are written to the videos folder before a dialog opens
 * there. Run performs the test's lambda inside the dialog's modal loop, and GetPathName is read
 * once Run has returned. Names that raise a message go through EnterAndAnswer, which answers it
 * from a timer.
 */
#include "editor/dialogs/file_dialog.h"

#include <QDialogButtonBox>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/os/user_folders.h"
#include "tests/editor/dialogs/dialog_fixture.h"
#include "tests/support/files.h"

namespace editor {
namespace {

using enum CCustomDrawFileDialog::Mode;

class ProjectDialog : public CCustomDrawFileDialog {
 public:
  explicit ProjectDialog(Mode mode)
      : CCustomDrawFileDialog(mode, ".vdo", "",
                              "QuelVendaro Files (*.vdo)|*.vdo|すべてのファイル (*.*)|*.*||") {}
};

class FileDialogTest : public DialogTest {
 protected:
  static std::string InVideos(const std::string& name) { return os::VideosFolder() + "/" + name; }

  void Enter(std::string_view name) const {
    // Selecting all first makes the typed name replace what the field holds, so several names can
    // be entered in one dialog.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(name);
    Key(Qt::Key_Return);
  }

  // Enters a name that brings up a message, and gives that message's text.
  QString EnterAndAnswer(QWidget& dialog, std::string_view name,
                         QMessageBox::StandardButton answer) const {
    QString text;
    QTimer watch;
    // With an interval of 0 this runs on passes of the event loop, and so also while Enter is held
    // up by the open message. It does nothing until the message is visible, nor after the click
    // has hidden it.
    watch.callOnTimeout([&] {
      auto* box = dialog.findChild<QMessageBox*>();
      if (!box || !box->isVisible()) return;
      text = box->text();
      test::Screenshot(box, "file_message" + std::to_string(answer));
      test::Click(box->button(answer));
    });
    watch.start();
    Enter(name);
    // After a refusal the keyboard has to come back before more keys are sent; after an accepted
    // name the dialog is gone and waiting would fail.
    if (dialog.isVisible()) WaitForKeyboard();
    return text;
  }
};

TEST_F(FileDialogTest, ATypedNameLiesInTheVideosFolderAndGetsTheExtensionItLacks) {
  // A dot alone doesn't make an extension: ".8" still gets ".vdo", while ".VDO" and ".bak" stay as
  // typed. A full path is completed in the same way.
  const std::pair<std::string, std::string> cases[] = {{"trip", "trip.vdo"},
                                                       {"trip 2001.8", "trip 2001.8.vdo"},
                                                       {"trip.VDO", "trip.VDO"},
                                                       {"trip.bak", "trip.bak"},
                                                       {InVideos("far"), "far.vdo"}};
  for (const auto& names : cases) {
    ProjectDialog dialog(Save);
    EXPECT_EQ(Run(dialog, [&] { Enter(names.first); }), ui::IDOK);
    EXPECT_EQ(dialog.GetPathName(), InVideos(names.second));
  }
}

TEST_F(FileDialogTest, SavingAsksAboutTheNameWithItsExtension) {
  for (const std::string name : {"trip", "v1.2"}) {
    const std::string path = test::WriteText(InVideos(name + ".vdo"), "work");
    ProjectDialog dialog(Save);
    const int result = Run(dialog, [&] {
      EXPECT_TRUE(EnterAndAnswer(dialog, name, QMessageBox::No).contains((name + ".vdo").c_str()));
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_FALSE(EnterAndAnswer(dialog, name, QMessageBox::Yes).isEmpty());
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.GetPathName(), path);
  }
}

TEST_F(FileDialogTest, OpeningEntersFoldersAndRefusesAMissingFile) {
  const std::string path = test::WriteText(InVideos("2001.8/summer/trip.vdo"), "work");
  ProjectDialog dialog(Open);
  const int result = Run(dialog, [&] {
    // The file lies two folders down, so the bare name is refused here and accepted only after
    // both folders were entered.
    EXPECT_FALSE(EnterAndAnswer(dialog, "trip", QMessageBox::Ok).isEmpty());
    Enter("2001.8");
    Enter("summer");
    Enter("trip");
  });
  EXPECT_EQ(result, ui::IDOK);
  EXPECT_EQ(dialog.GetPathName(), path);
}

TEST_F(FileDialogTest, TheFilterChoosesWhatIsListed) {
  for (const char* name : {"旅行.vdo", "OLD.VDO", "movie.mpg", "notes", "folder/a"}) {
    test::WriteText(InVideos(name), "x");
  }
  ProjectDialog dialog(Save);
  Run(dialog, [&] {
    const auto* list = dialog.findChild<QListView*>("listView");
    const auto lists = [list](int rows) {
      return test::PumpUntil([&] { return list->model()->rowCount(list->rootIndex()) == rows; });
    };
    // The two .vdo files, whatever their case, and the folder; the second filter adds movie.mpg
    // and notes.
    EXPECT_TRUE(lists(3));
    Type("name.vdo");
    auto* filter = dialog.findChild<QComboBox*>("fileTypeCombo");
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(filter->currentText(), "すべてのファイル (*.*)");
    EXPECT_TRUE(lists(5));
    Screenshot("file");
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(dialog.GetPathName(), InVideos("name.vdo"));
}

TEST_F(FileDialogTest, TheCaptionDragsAndClosesAndButtonsShowTheirPress) {
  ProjectDialog dialog(Open);
  const int result = Run(dialog, [&] {
    EXPECT_TRUE(DragsAt({200, 10}));
    EXPECT_FALSE(DragsAt({5, 200}));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    QWidget* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    const QColor up = test::ColorAt(cancel, {5, 5});
    test::MousePress(cancel, {5, 5});
    EXPECT_NE(test::ColorAt(cancel, {5, 5}), up);
    // Let go outside the button, so the press doesn't count and the dialog is still open for the
    // click near its top right corner, which cancels it.
    test::MouseRelease(cancel, {-20, 5});
    test::Click(&dialog, {dialog.width() - 15, 16});
  });
  EXPECT_EQ(result, ui::IDCANCEL);
}

}  // namespace
}  // namespace editor
