#include "editor/preview/frame_image.h"

#include <QWidget>

#include "engine/picture/surface.h"

namespace editor {

QImage ImageToFill(const QWidget& window, const media::Surface& frame) {
  const QSize size = window.size() * window.devicePixelRatio();
  const auto scaled = media::Surface::Create(size.width(), size.height());
  if (!scaled || Failed(engine::BltWholeSurface(frame, *scaled))) return {};
  return QImage(scaled->Row(0), size.width(), size.height(), scaled->pitch(), QImage::Format_BGR888)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace editor
