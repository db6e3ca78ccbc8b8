/*
 * Sets up the main dialog on a screen of adjustable size and gives the tests their way of talking
 * to it. Commands are sent as messages and are done when Send returns, so local records can be
 * passed by address. A command that opens modal dialogs does not return until they close, so
 * Converse answers them from a timer that runs in the dialogs' own event loop. The replies are
 * functions made beforehand and used up one for each dialog.
 */
#include "tests/editor/app/main_dialog_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "editor/dialogs/message_dialog.h"
#include "editor/preview/preview_panel.h"
#include "platform/ui/application.h"

namespace editor {

MainDialogTest::MainDialogTest() {
  skin_.LoadModule(kSkinModuleName);
  ui::SetMainWindow(&screen_);
  for (const char* album : {"A", "B", "C"}) {
    std::filesystem::create_directories(test::TempPath("albums/") + album);
  }
  // The albums and the setting that points to them have to be there before Restart, because the
  // dialog reads them as it is made.
  Settings().Set("ZANDIR PATH", test::TempPath("albums"));
  Restart();
}

os::RegKey MainDialogTest::Settings() {
  return os::RegKey::Create(os::RegRoot::LocalMachine, "Software\\QUELMAR\\QUELDV");
}

void MainDialogTest::Restart() {
  // The old dialog goes first, since it saves settings such as the last album as it is destroyed,
  // and the new one has to find them.
  main_.reset();
  main_ = std::make_unique<CMainEditDlg>(&screen_);
  main_->CreateModeless();
}

void MainDialogTest::Drop(const std::string& path, Track track, Time time) const {
  DragItemBlock block = DragItemBlock::ForFile(path).value();
  block.drop_time = time;
  Send(WM_STORY_INSERT_CLIP, StoryItemRef{track, StoryItemRef::kAppend}.ToParam(),
       ui::ToParam(&block));
}

Time MainDialogTest::Seek(Time time) const {
  Send(WM_STORY_SEEK, ui::ToParam(&time));
  // The command may correct the time in place, and the caller gets the corrected value.
  return time;
}

void MainDialogTest::AddClips(bool first_missing) {
  for (const char* name : {"0.avi", "1.avi", "2.avi"}) {
    // Each clip is a copy under its own name, so one can be removed without touching the others.
    Drop(test::WriteBytes(test::TempPath(name), test::ReadBytes(test::NumberedClip({}))));
  }
  if (!first_missing) return;
  // A missing file cannot be inserted, so the clip goes in while it exists, and the project is
  // reopened after its removal.
  Converse(WM_PROJECT_SAVE, 0, {File(test::TempPath("story.vdo"))});
  std::filesystem::remove(test::TempPath("0.avi"));
  Converse(WM_PROJECT_OPEN, 0, {File(test::TempPath("story.vdo"))});
}

void MainDialogTest::Converse(const std::function<void()>& command, std::deque<Reply> replies) {
  QTimer watch;
  watch.callOnTimeout([&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (replies.empty()) {
      ADD_FAILURE() << "Unexpected: " << dialog->windowTitle().toStdString();
    } else {
      replies.front()(dialog);
      replies.pop_front();
    }
    // Closes whatever the reply left open, and unexpected dialogs too; otherwise the command would
    // wait for ever.
    if (dialog->isVisible()) dialog->close();
  });
  // Has to run before the command, which blocks as soon as it opens a dialog.
  watch.start(1);
  command();
  EXPECT_EQ(replies.size(), 0) << "dialogs did not come";
}

void MainDialogTest::Converse(int message, WPARAM wparam, std::deque<Reply> replies) {
  Converse([&] { Send(message, wparam); }, std::move(replies));
}

MainDialogTest::Reply MainDialogTest::Buttons(std::vector<int> ids) {
  return [ids = std::move(ids)](QWidget* dialog) {
    for (const int id : ids) ui::SendMessage(dialog, WM_SKIN_BUTTON, id);
  };
}

MainDialogTest::Reply MainDialogTest::File(const std::string& path) {
  return [path](QWidget* widget) {
    auto& dialog = dynamic_cast<QFileDialog&>(*widget);
    // The question about overwriting would be one more dialog, without a reply.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    // QFileDialog makes accept protected, while its base has it public; the virtual call still
    // reaches the file dialog's own version.
    static_cast<QDialog&>(dialog).accept();
  };
}

MainDialogTest::Reply MainDialogTest::Message(const std::string& beginning, int answer) {
  return [=](QWidget* widget) {
    auto& dialog = dynamic_cast<CMessageDlg&>(*widget);
    EXPECT_THAT(dialog.text().toStdString(), testing::StartsWith(beginning));
    dialog.EndDialog(answer);
  };
}

int MainDialogTest::PreviewedFrame() const {
  Time position = 0;
  return Find<CPreviewPanelDlg>().GetPosition(position) ? media::TimeToFrame(position) : -1;
}

}  // namespace editor
