#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/packed_dib.h"

namespace companions {

// Whether the name's extension is one of those that albums hold.
bool IsMediaFile(const std::string& path);

// Whether it is one of those that hold only sound.
bool IsSoundFile(const std::string& path);

// The user's albums. Each sub-folder of the root is one, and its entries are the media files in it
// and the movies registered with it. Albums and entries are numbered from 0, in name order; an
// index that names nothing gives nothing. The store never moves, changes or deletes a media file.
//
// An open store sees the folders as they were when it first looked, so it is opened for one user
// action and closed, by its destructor, after it.
class AlbumStore {
 public:
  // An empty root means "Vendaro" in the user's videos folder, which is made at its first use with
  // a copy of the sample album. Nothing when the root is no folder.
  static std::optional<AlbumStore> Open(const std::string& root);

  int AlbumCount() const { return static_cast<int>(albums_.size()); }
  std::optional<std::string> AlbumName(int album) const;

  // What finds the album again when others have come or gone.
  std::optional<std::string> AlbumKey(int album) const { return AlbumName(album); }

  std::optional<int> EntryCount(int album);

  // The file of a registered movie may be missing.
  std::optional<std::string> EntryPath(int album, int entry);

  // At most 90 by 90; an empty picture for a sound or a file that cannot be read.
  std::optional<os::PackedDib> EntryThumbnail(int album, int entry);

  // Makes an existing movie an entry, where it lies, and keeps a copy of its thumbnail (see
  // MakeThumbnail). An entry is never added twice.
  bool AddFile(int album, const std::string& path, const os::PackedDib& thumbnail);

 private:
  explicit AlbumStore(std::vector<std::string> albums) : albums_(std::move(albums)) {}

  bool HasAlbum(int album) const { return album >= 0 && album < AlbumCount(); }
  const std::vector<std::string>& Entries(int album);

  std::vector<std::string> albums_;
  std::map<int, std::vector<std::string>> entries_;
};

}  // namespace companions
