#pragma once

#include "platform/media/graph/file_writer.h"

namespace media {

// Writes AVI files of any size with PCM sound. Frames stay uncompressed unless a compressor is set.
class AviWriter final : public FileWriter {
 public:
  // Takes only 720 x 480 at 29.97 frames per second, so it is not on the list of compressors.
  static constexpr std::string_view kDvEncoder = "compressor:dv";

  AviWriter();

  // Before the pins are connected. A name that is no compressor's fails and changes nothing.
  HRESULT SetCompressor(std::string_view display_name);
};

}  // namespace media
