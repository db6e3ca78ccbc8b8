/*
 * Wraps the frame's rows without copying; the format conversion then makes the copy.
 */
#include "platform/ui/surface_image.h"

namespace ui {

QImage ToImage(const media::Surface& frame) {
  return QImage(frame.Row(0), frame.width(), frame.height(), frame.pitch(), QImage::Format_BGR888)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace ui
