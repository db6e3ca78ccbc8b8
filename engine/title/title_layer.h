#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "platform/media/surface.h"

class QPainter;

namespace engine {

// A title's text, painted once and then laid over frame after frame: its motion only shifts it by
// whole dots, and filling outlines costs far more than blending. It holds no more of a long text
// than two frames' worth.
class TitleLayer {
 public:
  // `origin` is where the text's (0, 0) lies on the frame. `paint` draws the text at (0, 0), the
  // same way each time.
  void LayOver(media::Surface& frame, QPoint origin, const std::function<void(QPainter&)>& paint);

 private:
  void Repaint(const QRect& visible, const std::function<void(QPainter&)>& paint);

  // Both in the text's coordinates.
  QRect painted_;
  QRect inked_;
  QImage ink_;  // Of `inked_`, which is the part of `painted_` that is not transparent.
};

}  // namespace engine
