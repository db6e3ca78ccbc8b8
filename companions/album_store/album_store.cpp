/*
 * Presents the sub-folders of a root as numbered albums. Open lists the albums once; Entries reads
 * an album's contents at the first request and keeps them in entries_, through which the count,
 * path and thumbnail lookups go. AddFile drops the kept list so that a new movie shows up.
 */
#include "companions/album_store/album_store.h"

#include <algorithm>
#include <filesystem>

#include "companions/album_store/first_use.h"
#include "companions/album_store/registered_movies.h"
#include "companions/album_store/thumbnails.h"
#include "platform/os/file.h"
#include "platform/os/folder.h"
#include "platform/os/module.h"
#include "platform/os/path.h"
#include "platform/os/user_folders.h"

namespace companions {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMovieExtensions[] = {"avi", "asf", "mpg", "mpeg", "mpv"};
constexpr std::string_view kSoundExtensions[] = {"wav", "mp3"};

bool HasExtension(const std::string& path, std::span<const std::string_view> extensions) {
  return std::ranges::count(extensions, os::GetExtension(path)) != 0;
}

// Equal text is enough for a match, so a registered movie is recognised even when its file is
// gone; the file comparison catches one file under two paths.
bool Contains(const std::vector<std::string>& entries, const std::string& path) {
  return std::ranges::any_of(entries, [&](const std::string& entry) {
    return entry == path || os::IsSameFile(entry, path);
  });
}

// Entries end up in project files, which must not depend on the current folder.
std::string AbsolutePath(const std::string& path) {
  std::error_code gives_empty_path;
  return fs::absolute(path, gives_empty_path);
}

}  // namespace

bool IsMediaFile(const std::string& path) {
  return HasExtension(path, kMovieExtensions) || IsSoundFile(path);
}

bool IsSoundFile(const std::string& path) { return HasExtension(path, kSoundExtensions); }

std::optional<AlbumStore> AlbumStore::Open(const std::string& root) {
  const std::string folder = root.empty() ? os::VideosFolder() + "/Vendaro" : AbsolutePath(root);
  // Only the default root is created, and only while it is absent; a root given by the caller must
  // exist.
  if (root.empty() && !os::FileExists(folder)) {
    MakeRoot(folder, os::GetModuleDir() + "/" + kSampleAlbumName);
  }
  // This also covers a failed MakeRoot, whose result is not needed: it leaves no root behind.
  const std::optional<os::FileStatus> status = os::GetFileStatus(folder);
  if (!status || !status->is_folder) return std::nullopt;
  return AlbumStore(os::ListSubFolders(folder));
}

std::optional<std::string> AlbumStore::AlbumName(int album) const {
  if (!HasAlbum(album)) return std::nullopt;
  return fs::path(albums_[album]).filename();
}

std::optional<int> AlbumStore::EntryCount(int album) {
  if (!HasAlbum(album)) return std::nullopt;
  return static_cast<int>(Entries(album).size());
}

std::optional<std::string> AlbumStore::EntryPath(int album, int entry) {
  // An album that does not exist counts as having 0 entries, so every index is refused.
  if (entry < 0 || entry >= EntryCount(album).value_or(0)) return std::nullopt;
  return Entries(album)[entry];
}

std::optional<os::PackedDib> AlbumStore::EntryThumbnail(int album, int entry) {
  const std::optional<std::string> path = EntryPath(album, entry);
  if (!path) return std::nullopt;
  return IsSoundFile(*path) ? os::PackedDib() : CachedThumbnail(*path);
}

bool AlbumStore::AddFile(int album, const std::string& path, const os::PackedDib& thumbnail) {
  const std::string movie = AbsolutePath(path);
  if (!HasAlbum(album) || !os::FileExists(movie)) return false;
  // Forces a fresh look at the folder, so the check for duplicates does not rely on an old list.
  entries_.erase(album);
  // A movie that is already an entry is not registered again, but its thumbnail is still stored
  // below.
  if (!Contains(Entries(album), movie) && !RegisterMovie(albums_[album], movie)) return false;
  // The list just read lacks the new movie. The next lookup reads it again, and later entries may
  // move up: adding a.avi before b.avi turns b.avi from 0 into 1.
  entries_.erase(album);
  if (!thumbnail.empty()) CacheThumbnail(movie, thumbnail);
  return true;
}

// The reference holds until AddFile erases this album's list; reading other albums does not
// disturb it, since map nodes stay in place.
const std::vector<std::string>& AlbumStore::Entries(int album) {
  const auto [found, is_new] = entries_.try_emplace(album);
  std::vector<std::string>& entries = found->second;
  if (!is_new) return entries;

  entries = os::ListFiles(albums_[album]);
  std::erase_if(entries, [](const std::string& path) { return !IsMediaFile(path); });
  for (std::string& movie : RegisteredMovies(albums_[album])) {
    // A movie that lies in the folder and is registered as well appears once.
    if (!Contains(entries, movie)) entries.push_back(std::move(movie));
  }
  // Sorting follows the merge, so files in the folder and registered movies share one numbering.
  std::ranges::sort(entries, os::InNameOrder);
  return entries;
}

}  // namespace companions
