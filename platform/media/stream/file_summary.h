#pragma once

#include <optional>
#include <string>

#include "platform/media/media_time.h"
#include "platform/os/geometry.h"

namespace media {

// What the beginning of a media file tells.
struct FileSummary {
  int mpeg_version = 0;    // 1 or 2 for an MPEG file with video of that kind, else 0.
  os::Size picture_size;   // Empty without video.
  bool has_sound = false;  // That can be decoded.
  Time duration = 0;       // As the container tells, perhaps estimated; 0 when it does not.
};

// Nothing for a file that is no media file.
std::optional<FileSummary> SummariseFile(const std::string& path);

}  // namespace media
