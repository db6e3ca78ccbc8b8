/*
 * Keeps an album's list of outside movies in one hidden text file, which is read afresh on each
 * call, so nothing stays in memory between calls. Both public functions go through ReadList but
 * take its failure differently: RegisteredMovies shows no movies, while RegisterMovie gives up,
 * since it would otherwise replace an unreadable list with a single entry.
 */
#include "companions/album_store/registered_movies.h"

#include <sstream>

#include "platform/os/file.h"

namespace companions {
namespace {

constexpr int64_t kLargestList = 1 << 24;

std::string ListPath(const std::string& album_folder) { return album_folder + "/.movies"; }

// Nothing when there is a list that cannot be read.
std::optional<std::string> ReadList(const std::string& album_folder) {
  os::Bytes bytes;
  const std::string path = ListPath(album_folder);
  // A missing list is no failure; it leaves the bytes empty and counts as an empty list.
  if (os::FileExists(path) && os::ReadWholeFile(path, bytes, kLargestList)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<std::string> RegisteredMovies(const std::string& album_folder) {
  std::vector<std::string> paths;
  std::istringstream lines(ReadList(album_folder).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with('/')) paths.push_back(line);
  }
  return paths;
}

bool RegisterMovie(const std::string& album_folder, const std::string& path) {
  std::optional<std::string> list = ReadList(album_folder);
  // A path with a line break in it would come back as two entries.
  if (!list || path.find('\n') != std::string::npos) return false;
  // Without this, adding /b to a list that ends in /a would give the single path /a/b.
  if (!list->empty() && !list->ends_with('\n')) *list += '\n';
  return os::ReplaceFile(ListPath(album_folder), os::AsBytes(*list + path + '\n')) == os::kNoError;
}

}  // namespace companions
