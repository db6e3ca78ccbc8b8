#pragma once

#include <vector>

#include "platform/media/stream/ffmpeg.h"
#include "platform/media/surface.h"

namespace media {

// Turns decoded pictures into surfaces without shifting brightness or colour. A picture of another
// size than the surface is stretched.
class RgbConverter {
 public:
  // Pictures are then turned clockwise that many quarters; the surface has the turned size.
  explicit RgbConverter(int quarter_turns = 0) : quarter_turns_(quarter_turns) {}

  bool Convert(const AVFrame& picture, Surface& surface);

 private:
  bool ConvertUnturned(const AVFrame& picture, Surface& surface);
  void ConvertPlanes(const AVFrame& picture, Surface& surface);
  bool ConvertWithScaler(const AVFrame& picture, Surface& surface);

  int quarter_turns_ = 0;
  std::unique_ptr<Surface> unturned_;
  std::vector<uint8_t> blue_row_, red_row_;
  Owned<SwsContext> scaler_;
};

}  // namespace media
