/*
 * Rebuilds a list from one album of a store. The old items go first, the wanted entries are
 * appended, and the scroll bar is updated last because its range depends on the count. The sound
 * list runs the same entry loop with another filter, after adding the program folder's own files.
 */
#include "editor/lists/album_list.h"

#include "companions/album_store/album_store.h"
#include "platform/os/file.h"
#include "platform/os/folder.h"
#include "platform/os/module.h"
#include "platform/os/path.h"

namespace editor {

void CMpegAlbumWnd::FillFromAlbum(const std::string& album_root, int album) {
  ClearItems();
  AddEntries(album_root, album, companions::IsMediaFile);
  UpdateScrollBar();
}

void CMpegAlbumWnd::AddEntries(const std::string& album_root, int album,
                               bool (*is_wanted)(const std::string&)) {
  std::optional<companions::AlbumStore> store = companions::AlbumStore::Open(album_root);
  // A store that does not open counts as 0 entries, so the loop never touches the missing store.
  const int count = store ? store->EntryCount(album).value_or(0) : 0;
  for (int entry = 0; entry < count; ++entry) {
    const std::optional<std::string> path = store->EntryPath(album, entry);
    if (!path || !is_wanted(*path) || !os::FileExists(*path)) continue;
    // An entry without a thumbnail is left out altogether.
    if (auto thumbnail = store->EntryThumbnail(album, entry)) {
      AddItem({std::move(*thumbnail), entry, *path});
    }
  }
}

void CMpegAlbumAudioWnd::FillFromAlbum(const std::string& album_root, int album) {
  ClearItems();
  for (const std::string& path : os::ListFiles(os::GetModuleDir())) {
    // The 0 is no entry index here, although the album's first entry has the same value.
    if (os::GetExtension(path) == "mp3") AddItem({{}, 0, path});
  }
  AddEntries(album_root, album, companions::IsSoundFile);
  UpdateScrollBar();
}

}  // namespace editor
