// Turns a drawing into a title picture: a bitmap with the key colour wherever the movie is to show.

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>

#include "platform/os/file.h"
#include "platform/ui/graphics.h"

namespace {

constexpr QSize kLargestFrame(720, 480);
constexpr QRgb kKeyColor = qRgb(50, 50, 50);

// A dot is either all picture or all movie: an edge blended with the key colour would show as a
// grey fringe.
QRgb Keyed(QRgb dot) {
  if (qAlpha(dot) < 128) return kKeyColor;
  const QRgb opaque = qRgb(qRed(dot), qGreen(dot), qBlue(dot));
  return opaque == kKeyColor ? opaque + 1 : opaque;
}

}  // namespace

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QSvgRenderer drawing;
  if (argc != 3 || !drawing.load(QString(argv[1]))) {
    std::cerr << "usage: make_title_template DRAWING.svg PICTURE.bmp\n";
    return 2;
  }

  QImage picture(kLargestFrame, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  drawing.render(&painter);
  painter.end();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, Keyed(picture.pixel(x, y)));
  }
  return os::ReplaceFile(argv[2], ui::ToDib(picture).ToBmp()) == os::kNoError ? 0 : 1;
}
