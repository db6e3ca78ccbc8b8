// The commands that turn the story into a file, or a file into the story.

#include "editor/app/file_choice.h"
#include "editor/app/main_dialog.h"
#include "editor/app/output_choice.h"
#include "editor/app/output_monitor.h"
#include "editor/dialogs/message_dialog.h"
#include "editor/preview/preview_panel.h"
#include "editor/storyboard/storyboard_panel.h"
#include "platform/os/file.h"
#include "platform/os/path.h"
#include "platform/os/user_folders.h"
#include "platform/ui/wait_cursor.h"

namespace editor {
namespace {

using engine::OutputResult;
using engine::ProjectResult;

// Tells the user how the output ended, and whether what it wrote is to be kept.
bool IsWorthKeeping(OutputResult result) {
  if (result == OutputResult::Done) return true;
  const int answer = ShowMessage(static_cast<int>(result));
  return result == OutputResult::Cancelled && answer != ui::IDYES;
}

}  // namespace

void CMainEditDlg::OnMovieOutput() {
  if (story_->CountValidClips() == 0) return;
  std::optional<engine::OutputSettings> settings = ChooseOutputSettings();
  if (!settings) return;
  const std::optional<std::string> path = ChooseFileToWrite(FileTypeOf(settings->type), *story_);
  if (!path) return;
  settings->path = *path;

  const std::optional<os::FileStatus> before = os::GetFileStatus(*path);
  if (IsWorthKeeping(Render(*settings))) {
    if (RegisterFileInAlbum(*path)) return ShowMovie(*path, os::GetFileTitleOnly(*path), false);
    ShowMessage(MessageCode::OutputFailed);
  }
  // An output that never got to write has no claim on the file that was there.
  if (os::GetFileStatus(*path) != before) os::RemoveFile(*path);
}

void CMainEditDlg::OnStoryPreview() {
  if (story_->CountValidClips() == 0) return;
  const std::string folder = os::PrivateTempFolder();
  if (folder.empty()) {
    ShowMessage(MessageCode::WriteFailed);
    return;
  }
  // This deletes the previous preview movie, so that its name is free again.
  SelectNothing();
  const std::string path = os::MakeNumberedFileName(folder + "/temp0000.avi");
  const OutputResult result = Render(PreviewMovieSettings(path));
  if (result == OutputResult::Done) return ShowMovie(path, "PreView", true);
  os::RemoveFile(path);
  if (result != OutputResult::Cancelled) ShowMessage(static_cast<int>(result));
}

OutputResult CMainEditDlg::Render(const engine::OutputSettings& settings) {
  SelectNothing();
  repaint();
  OutputMonitor monitor;
  CDropDisplayWnd& display = preview_->GetDisplayWindow();
  const OutputResult result = story_->Output(settings, {&monitor, &display, &monitor});
  display.ClearFrame();
  return result;
}

void CMainEditDlg::ShowMovie(const std::string& path, const std::string& title,
                             bool delete_on_close) {
  const ui::WaitCursor wait_cursor;
  preview_->OpenClip(path, title, true, delete_on_close);
}

void CMainEditDlg::OnProjectOpen() {
  if (!MayLoseChanges()) return;
  const std::optional<std::string> path = ChooseFileToOpen(kProjectFiles);
  if (!path) return;
  auto story = std::make_unique<engine::CStoryProject>();
  if (story->Open(*path) != ProjectResult::Ok) {
    ShowMessage(MessageCode::ReadFailed);
    return;
  }
  story_ = std::move(story);
  OnStoryboardResetRequest();
  storyboard_->SetTimelinePosition(-1);
  SelectNothing();
}

void CMainEditDlg::OnProjectSave() {
  const std::optional<std::string> path = ChooseFileToWrite(kProjectFiles, *story_);
  if (path && story_->Save(*path) != ProjectResult::Ok) ShowMessage(MessageCode::WriteFailed);
}

}  // namespace editor
