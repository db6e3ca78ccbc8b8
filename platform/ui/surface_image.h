#pragma once

#include <QImage>

#include "platform/media/surface.h"

namespace ui {

// A copy of the frame, in the form that Qt draws fastest.
QImage ToImage(const media::Surface& frame);

}  // namespace ui
