/*
 * Decodes the first frame of a movie and copies it into a packed DIB of the same size, or gives an
 * empty one if decoding fails.
 */
#include "engine/media/first_picture.h"

#include "engine/picture/surface.h"
#include "platform/media/stream/first_frame.h"

namespace engine {

os::PackedDib ReadFirstPicture(const std::string& path) {
  const std::unique_ptr<Surface> frame = media::DecodeFirstFrame(path);
  if (!frame) return {};
  os::PackedDib picture(frame->width(), frame->height());
  CopySurfaceToDib(*frame, frame->size(), picture.row_size(), picture.bits().data());
  return picture;
}

}  // namespace engine
