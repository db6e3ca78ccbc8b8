#pragma once

#include <span>
#include <string_view>

// The video compressors that AVI files can be written with.
namespace media {

struct VideoCompressor {
  std::string_view friendly_name;  // For the user.
  std::string_view display_name;   // For the output graph.
};

std::span<const VideoCompressor> VideoCompressors();

// True when the name is a compressor's and that takes 24-bit frames of 320 x 240 on this machine.
bool TestVideoCompressor(std::string_view display_name);

}  // namespace media
