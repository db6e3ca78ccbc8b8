#include "companions/album_store/first_use.h"

#include <algorithm>
#include <filesystem>

#include "platform/os/file.h"
#include "platform/os/folder.h"

namespace companions {
namespace {

namespace fs = std::filesystem;

// The copy is on the disk when this returns, and is writable even where the installed file is not.
bool CopyInto(const fs::path& folder, const fs::path& file) {
  os::Bytes bytes;
  return os::ReadWholeFile(file, bytes) == os::kNoError &&
         os::ReplaceFile(folder / file.filename(), bytes) == os::kNoError;
}

}  // namespace

bool MakeRoot(const std::string& root, const std::string& samples) {
  const fs::path target = root;
  const fs::path draft = target.parent_path() / ("." + target.filename().string() + ".unfinished");
  const fs::path album = draft / kSampleAlbumName;

  std::error_code error;
  fs::remove_all(draft, error);
  bool made = fs::create_directories(album, error) &&
              std::ranges::all_of(os::ListFiles(samples),
                                  [&](const std::string& file) { return CopyInto(album, file); });
  if (made) fs::rename(draft, target, error);
  made = made && !error;
  if (!made) fs::remove_all(draft, error);
  return made;
}

}  // namespace companions
