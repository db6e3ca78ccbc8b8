/*
 * Paints on a black image and finds the box around the dots of a colour, so that drawing can be
 * checked by place and size.
 */
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

namespace test {

inline QImage Painted(const std::function<void(QPainter&)>& draw, QSize size = {320, 240}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  draw(painter);
  painter.end();
  return image;
}

// The box around the dots in which the colour's channels are all more than half on.
inline QRect InkBounds(const QImage& image, QColor color = Qt::blue, QRect within = {}) {
  // Only the top bit of each channel counts, and channels the colour lacks are ignored: white
  // passes as blue.
  const QRgb mask = color.rgb() & 0x808080;
  if (within.isNull()) within = image.rect();
  QRect bounds;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if ((image.pixel(x, y) & mask) == mask) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Holds when no edge differs by more than the given dots.
inline bool IsNear(const QRect& a, const QRect& b, int dots) {
  const QMargins margins(dots, dots, dots, dots);
  return (a + margins).contains(b) && (b + margins).contains(a);
}

}  // namespace test
