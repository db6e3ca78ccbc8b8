#pragma once

#include <string>

#include "platform/os/packed_dib.h"

// The thumbnails of album entries. They are kept in the user's cache folder, and one holds for as
// long as its file keeps its size and date.
namespace companions {

// The movie's first frame, as large as fits into 90 by 90; empty when it cannot be read.
os::PackedDib MakeThumbnail(const std::string& path);

// The kept one, or else a new one, which is then kept.
os::PackedDib CachedThumbnail(const std::string& path);
void CacheThumbnail(const std::string& path, const os::PackedDib& thumbnail);

}  // namespace companions
