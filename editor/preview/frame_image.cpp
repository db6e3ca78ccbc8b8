/*
 * Scales a frame to the window's size in physical pixels, 360 by 240 at a ratio of 1.5 giving 540
 * by 360, or returns a null image on failure.
 */
#include "editor/preview/frame_image.h"

#include <QWidget>

#include "engine/picture/surface.h"
#include "platform/ui/surface_image.h"

namespace editor {

QImage ImageToFill(const QWidget& window, const media::Surface& frame) {
  const QSize size = window.size() * window.devicePixelRatio();
  const auto scaled = media::Surface::Create(size.width(), size.height());
  if (!scaled || Failed(engine::BltWholeSurface(frame, *scaled))) return {};
  return ui::ToImage(*scaled);
}

}  // namespace editor
