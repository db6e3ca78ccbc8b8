/*
 * Keeps a painted piece of the text as an image and blends it onto frames. LayOver converts the
 * frame to the text's coordinates and calls Repaint when that area is not wholly painted yet.
 * Repaint draws through the callback, then crops the image to its ink, so that blending skips the
 * transparent margins.
 */
#include "engine/title/title_layer.h"

#include <QPainter>
#include <algorithm>
#include <span>

#include "platform/os/packed_dib.h"

namespace engine {
namespace {

std::span<const QRgb> RowOf(const QImage& image, int y) {
  return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width())};
}

QRect InkedPart(const QImage& image) {
  const auto is_ink = [](QRgb dot) { return qAlpha(dot) != 0; };
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    const auto row = RowOf(image, y);
    const auto first = std::find_if(row.begin(), row.end(), is_ink);
    if (first == row.end()) continue;
    // The base of a reverse iterator is one past the element it stands for: with ink from 3 to 7,
    // `first` is at 3, `end` at 8 and the width is 5.
    const auto end = std::find_if(row.rbegin(), row.rend(), is_ink).base();
    inked |= QRect(int(first - row.begin()), y, int(end - first), 1);
  }
  return inked;
}

void BlendRow(std::span<const QRgb> premultiplied, uint8_t* to) {
  for (const QRgb dot : premultiplied) {
    if (const int through = 255 - qAlpha(dot); through != 255) {
      // The dot's colour is already multiplied by its alpha, so just the frame's share is scaled,
      // rounded to nearest. With 128 let through, a frame value of 200 gives 100.
      to[0] = qBlue(dot) + (to[0] * through + 127) / 255;
      to[1] = qGreen(dot) + (to[1] * through + 127) / 255;
      to[2] = qRed(dot) + (to[2] * through + 127) / 255;
    }
    to += os::kBytesPerDot;
  }
}

int Sign(int value) { return std::clamp(value, -1, 1); }

}  // namespace

void TitleLayer::LayOver(media::Surface& frame, QPoint origin,
                         const std::function<void(QPainter&)>& paint) {
  const QRect visible(-origin, QSize(frame.width(), frame.height()));
  if (!painted_.contains(visible)) Repaint(visible, paint);
  const QRect shown = inked_ & visible;
  // Without ink in view, `shown` is a null rectangle whose bottom is -1, and the loop does not
  // run.
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    BlendRow(RowOf(ink_, y - inked_.top()).subspan(shown.left() - inked_.left(), shown.width()),
             frame.Row(y + origin.y()) + (shown.left() + origin.x()) * os::kBytesPerDot);
  }
}

void TitleLayer::Repaint(const QRect& visible, const std::function<void(QPainter&)>& paint) {
  // Once the text has moved, what comes into view next is painted along with it.
  const QPoint heading = painted_.isNull() ? QPoint() : visible.center() - painted_.center();
  const bool sideways = std::abs(heading.x()) > std::abs(heading.y());
  // At first the heading is zero and the area is the frame alone. Later it doubles along the main
  // direction: a frame 320 wide moving right over the text gets 640 dots, enough for another 320
  // of travel.
  painted_ = visible | (sideways ? visible.translated(Sign(heading.x()) * visible.width(), 0)
                                 : visible.translated(0, Sign(heading.y()) * visible.height()));

  QImage image(painted_.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-painted_.topLeft());
  paint(painter);
  painter.end();
  const QRect inked = InkedPart(image);
  ink_ = inked.isNull() ? QImage() : image.copy(inked);
  // The ink was found in the image's coordinates, which start at the corner of `painted_`.
  inked_ = inked.translated(painted_.topLeft());
}

}  // namespace engine
