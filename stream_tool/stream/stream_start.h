#pragma once

#include <cstdint>
#include <optional>

namespace stream_tool {

// Where the program stream begins in its file, as the probe found it. In a VideoCD's track file
// the stream is made of the packs of its sectors; `first_pack` counts the stream's bytes, those of
// the packs there, up to its first pack header. What stands before that header is no part of it.
struct StreamStart {
  std::optional<int64_t> first_sector;  // of a track file, where its sectors begin
  int64_t first_pack = 0;
};

}  // namespace stream_tool
