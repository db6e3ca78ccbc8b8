#pragma once

#include <string>

#include "editor/lists/picture_list.h"

namespace editor {

// The movies and sounds of one album, dragged out as clips.
class CMpegAlbumWnd : public CMpegChromakeyWnd {
 public:
  CMpegAlbumWnd() : CMpegChromakeyWnd(DragFormat::Movie) {}

  // The list is empty when there is no such store or album.
  virtual void FillFromAlbum(const std::string& album_root, int album);

 protected:
  // Appends the entries whose files exist and are wanted.
  void AddEntries(const std::string& album_root, int album, bool (*is_wanted)(const std::string&));
};

// Only sounds: the MP3 files of the program folder, then those and the WAV files of the album.
class CMpegAlbumAudioWnd : public CMpegAlbumWnd {
 public:
  void FillFromAlbum(const std::string& album_root, int album) override;
};

}  // namespace editor
