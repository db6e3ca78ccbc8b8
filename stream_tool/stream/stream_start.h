#pragma once

#include <cstdint>
#include <optional>

namespace stream_tool {

// Where the program stream begins in its file, as the probe found it. In a VideoCD's track file
// the stream is made of the packs of its sectors; `first_pack` counts the stream's bytes, those of
// the packs there, up to its first pack header. Whole packets in front of that header, as where a
// stream was cut inside its first pack, are part of it where their lengths lead from one to the
// next exactly up to the header; what stands before them is not.
struct StreamStart {
  std::optional<int64_t> first_sector;  // of a track file, where its sectors begin
  int64_t first_pack = 0;
  int64_t lead_in = 0;  // bytes of those whole packets

  int64_t begin() const { return first_pack - lead_in; }
};

}  // namespace stream_tool
