/*
 * Shows the file dialog and passes on the chosen path, or nothing after a cancel or a refusal.
 * Opening and writing share ChooseFile; writing then also refuses a file that the story uses.
 */
#include "editor/app/file_choice.h"

#include "editor/dialogs/file_dialog.h"
#include "editor/dialogs/message_dialog.h"

namespace editor {
namespace {

using Mode = CCustomDrawFileDialog::Mode;

// A filter is a list of label and pattern pairs split by bars, with two bars at its end.
constexpr FileType kAviFiles{".avi", "AVI Files (*.avi)|*.avi|すべてのファイル (*.*)|*.*||"};
constexpr FileType kMpegFiles{".mpg", "MPEG Files (*.mpg)|*.mpg|すべてのファイル (*.*)|*.*||"};

// Every file that is opened, saved or rendered passes here. No folder is off limits at present.
bool IsForbiddenFolder(const std::string& /*path*/) { return false; }

std::optional<std::string> ChooseFile(Mode mode, FileType type) {
  CCustomDrawFileDialog dialog(mode, type.extension, "", type.filter);
  if (dialog.DoModal() != ui::IDOK) return std::nullopt;
  if (!IsForbiddenFolder(dialog.GetPathName())) return dialog.GetPathName();
  ShowMessage(MessageCode::ForbiddenFolder);
  return std::nullopt;
}

}  // namespace

FileType FileTypeOf(engine::OutputType type) {
  using enum engine::OutputType;
  return type == DvAvi || type == Avi ? kAviFiles : kMpegFiles;
}

std::optional<std::string> ChooseFileToOpen(FileType type) { return ChooseFile(Mode::Open, type); }

std::optional<std::string> ChooseFileToWrite(FileType type, const engine::CStoryProject& story) {
  std::optional<std::string> path = ChooseFile(Mode::Save, type);
  // The empty result of a cancel must be tested first, as the second test dereferences the path.
  if (!path || !story.ContainsFile(*path)) return path;
  ShowMessage(MessageCode::FileInStory);
  return std::nullopt;
}

}  // namespace editor
