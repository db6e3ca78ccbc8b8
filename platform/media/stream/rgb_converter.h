#pragma once

#include <vector>

#include "platform/media/stream/ffmpeg.h"
#include "platform/media/surface.h"

namespace media {

// Turns decoded pictures into surfaces without shifting brightness or colour. A picture of another
// size than the surface is stretched.
class RgbConverter {
 public:
  bool Convert(const AVFrame& picture, Surface& surface);

 private:
  void ConvertPlanes(const AVFrame& picture, Surface& surface);
  bool ConvertWithScaler(const AVFrame& picture, Surface& surface);

  std::vector<uint8_t> blue_row_, red_row_;
  Owned<SwsContext> scaler_;
};

}  // namespace media
