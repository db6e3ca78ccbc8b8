#include "platform/os/folder.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/os/path.h"
#include "platform/os/text.h"

namespace os {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> List(const std::string& folder, fs::file_type type) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code leads_nowhere;
    if (entry->path().filename().native().starts_with('.')) continue;
    if (entry->status(leads_nowhere).type() == type) paths.push_back(entry->path());
  }
  std::ranges::sort(paths, InNameOrder);
  return paths;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& folder) {
  return List(folder, fs::file_type::regular);
}

std::vector<std::string> ListSubFolders(const std::string& folder) {
  return List(folder, fs::file_type::directory);
}

bool InNameOrder(std::string_view a, std::string_view b) {
  return std::pair(ToLower(GetFileName(a)), a) < std::pair(ToLower(GetFileName(b)), b);
}

}  // namespace os
