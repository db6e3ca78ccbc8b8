#pragma once

#include <QImage>

#include "platform/media/surface.h"

class QWidget;

namespace editor {

// A copy of the frame with one dot for each of the window's dots on the screen.
QImage ImageToFill(const QWidget& window, const media::Surface& frame);

}  // namespace editor
