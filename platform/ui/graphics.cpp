/*
 * Converts between bottom-up DIBs and QImage, and draws both stretched. A DIB is wrapped without
 * copying its bits, and the upside-down view is then mirrored into an upright picture.
 */
#include "platform/ui/graphics.h"

#include <QPainter>
#include <cstring>

namespace ui {
namespace {

// Shares the picture's bits, and so shows it upside down.
QImage UpsideDownView(const os::PackedDib& dib) {
  return {dib.bits().data(), dib.width(), dib.height(), dib.row_size(), QImage::Format_BGR888};
}

QImage ScaledFor(const QPainter& painter, const QRect& target, const QImage& image) {
  // Scaling to device dots keeps the picture sharp on a dense screen: at a ratio of 2, a target
  // 100 wide gets an image 200 wide.
  return image.scaled(target.size() * painter.device()->devicePixelRatio(), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

}  // namespace

QImage ToImage(const os::PackedDib& dib) {
  // The conversion makes a copy, so the result does not depend on the DIB's lifetime.
  return dib.empty() ? QImage()
                     : UpsideDownView(dib).convertToFormat(QImage::Format_RGB32).mirrored();
}

os::PackedDib ToDib(const QImage& image) {
  const QImage rows = image.convertToFormat(QImage::Format_BGR888);
  os::PackedDib dib(rows.width(), rows.height());
  for (int y = 0; y < rows.height(); ++y) {
    // Copies the dots without the row padding: 5 dots are 15 bytes, though QImage's row takes 16.
    std::memcpy(dib.Row(y), rows.constScanLine(y), rows.width() * os::kBytesPerDot);
  }
  return dib;
}

void DrawStretched(QPainter& painter, const QRect& target, const QImage& image) {
  if (image.isNull() || target.isEmpty()) return;
  painter.drawImage(target, ScaledFor(painter, target, image));
}

void DrawStretched(QPainter& painter, const QRect& target, const os::PackedDib& dib) {
  if (dib.empty() || target.isEmpty()) return;
  painter.drawImage(target, ScaledFor(painter, target, UpsideDownView(dib)).mirrored());
}

void FrameRect(QPainter& painter, const QRect& rect, const QColor& color) {
  if (rect.isEmpty()) return;
  painter.fillRect(rect.x(), rect.top(), rect.width(), 1, color);
  // QRect::bottom and QRect::right name the last row and column inside: at x 10 and width 5, right
  // is 14.
  painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, color);
  painter.fillRect(rect.left(), rect.y(), 1, rect.height(), color);
  painter.fillRect(rect.right(), rect.y(), 1, rect.height(), color);
}

}  // namespace ui
