#pragma once

#include <optional>
#include <string>

#include "engine/story/story_project.h"

// Asking the user for a file. Each gives nothing when the user cancels, or has been told why the
// chosen file will not do.
namespace editor {

struct FileType {
  const char* extension;
  const char* filter;
};

constexpr FileType kProjectFiles{".vdo",
                                 "QuelVendaro Files (*.vdo)|*.vdo|すべてのファイル (*.*)|*.*||"};

FileType FileTypeOf(engine::OutputType type);

std::optional<std::string> ChooseFileToOpen(FileType type);

// Never one of the files that the story is made of.
std::optional<std::string> ChooseFileToWrite(FileType type, const engine::CStoryProject& story);

}  // namespace editor
