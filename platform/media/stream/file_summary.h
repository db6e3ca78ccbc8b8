#pragma once

#include <optional>
#include <string>

#include "platform/media/media_time.h"
#include "platform/os/geometry.h"

namespace media {

// What a media file tells without being read through.
struct FileSummary {
  int mpeg_version = 0;    // 1 or 2 for an MPEG file with video of that kind, else 0.
  os::Size picture_size;   // Empty without video.
  bool has_sound = false;  // That can be decoded.
  // The video's own length, from the container's header or from the stamps at the file's two
  // ends; 0 where it tells none, as in a bare video stream or where the stamps begin again.
  Time video_duration = 0;
};

// Nothing for a file that is no media file.
std::optional<FileSummary> SummariseFile(const std::string& path);

}  // namespace media
