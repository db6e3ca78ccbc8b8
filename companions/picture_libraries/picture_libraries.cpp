/*
 * Decodes and resizes pictures through Qt's QImage, with packed DIBs at the interface and an empty
 * picture as the only sign of failure.
 */
#include "companions/picture_libraries/picture_libraries.h"

#include "platform/os/file.h"
#include "platform/ui/graphics.h"

namespace companions {

os::PackedDib DecodeJpegFile(const std::string& path) {
  os::Bytes bytes;
  if (os::ReadWholeFile(path, bytes) != os::kNoError) return {};
  const QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "JPEG");
  return image.isNull() ? os::PackedDib() : ui::ToDib(image);
}

os::PackedDib ResizePicture(const os::PackedDib& picture, os::Size size) {
  if (picture.empty() || size.width <= 0 || size.height <= 0) return {};
  // The proportions follow the requested size: 720 by 480 brought to 640 by 480 is squeezed
  // across.
  return ui::ToDib(ui::ToImage(picture).scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
}

}  // namespace companions
