// The commands that turn the story into a file, or a file into the story.

#include "editor/app/file_choice.h"
#include "editor/app/main_dialog.h"
#include "editor/app/output_choice.h"
#include "editor/app/output_monitor.h"
#include "editor/dialogs/message_dialog.h"
#include "editor/preview/preview_panel.h"
#include "editor/storyboard/storyboard_panel.h"
#include "platform/media/graph/writer_claim.h"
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

// Null when the file is no project.
std::unique_ptr<engine::CStoryProject> ReadStory(const std::string& path) {
  const ui::WaitCursor wait_cursor;
  auto story = std::make_unique<engine::CStoryProject>();
  return story->Open(path) == ProjectResult::Ok ? std::move(story) : nullptr;
}

}  // namespace

// A file that has gone would stop the output only when its turn came, perhaps hours later and
// with an earlier movie overwritten. Once the user has been told, the story does without it.
bool CMainEditDlg::IsReadyToRender() {
  const bool lost_a_file = !story_->RefreshClips();
  Refresh();
  if (lost_a_file) ShowMessage(MessageCode::ReadFailed);
  return !lost_a_file && story_->CountValidClips() > 0;
}

void CMainEditDlg::OnMovieOutput() {
  if (!IsReadyToRender()) return;
  std::optional<engine::OutputSettings> settings = ChooseOutputSettings();
  if (!settings) return;
  const std::optional<std::string> path = ChooseFileToWrite(FileTypeOf(settings->type), *story_);
  if (!path) return;
  settings->path = *path;

  const bool overwrites = os::FileExists(*path);
  // The writer tells whether it created or emptied the file. An output that never got to write,
  // as when another program is writing the file, has no claim on it, whatever becomes of it.
  std::optional<os::FileStatus> began;
  const OutputResult result = Render(*settings, &began);
  if (IsWorthKeeping(result)) {
    if (KeepMovie(*path)) return;
    ShowMessage(MessageCode::OutputFailed);
  }
  // Only the file as this output left it goes.
  if (!began || os::GetFileStatus(*path) != began) return;
  if (!media::RemoveUnclaimedFile(*path)) return;
  // The album may be showing the movie that was overwritten.
  if (overwrites) LoadSelectedAlbum();
}

// False when the movie cannot be read.
bool CMainEditDlg::KeepMovie(const std::string& path) {
  const ui::WaitCursor wait_cursor;
  if (!RegisterFileInAlbum(path)) return false;
  preview_->OpenClip(path, os::GetFileTitleOnly(path), true, false);
  return true;
}

void CMainEditDlg::OnStoryPreview() {
  if (!IsReadyToRender()) return;
  const std::string folder = os::PrivateTempFolder();
  if (folder.empty()) {
    ShowMessage(MessageCode::WriteFailed);
    return;
  }
  // This deletes the previous preview movie, so that its name is free again.
  SelectNothing();
  const std::string path = os::MakeNumberedFileName(folder + "/temp0000.avi");
  const OutputResult result = Render(PreviewMovieSettings(path));
  if (result == OutputResult::Done) {
    const ui::WaitCursor wait_cursor;
    return preview_->OpenClip(path, "PreView", true, true);
  }
  os::RemoveFile(path);
  if (result != OutputResult::Cancelled) ShowMessage(static_cast<int>(result));
}

OutputResult CMainEditDlg::Render(const engine::OutputSettings& settings,
                                  std::optional<os::FileStatus>* file_left) {
  SelectNothing();
  repaint();
  OutputMonitor monitor;
  CDropDisplayWnd& display = preview_->GetDisplayWindow();
  const OutputResult result = story_->Output(settings, {&monitor, &display, &monitor}, file_left);
  display.ClearFrame();
  repaint();
  return result;
}

void CMainEditDlg::OnProjectOpen() {
  if (!MayLoseChanges()) return;
  const std::optional<std::string> path = ChooseFileToOpen(kProjectFiles);
  if (!path) return;
  std::unique_ptr<engine::CStoryProject> story = ReadStory(*path);
  if (!story) {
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
