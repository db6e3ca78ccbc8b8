/*
 * Paints boxes, text and SVG artwork into one image that lasts as long as the Canvas. Each
 * painting method opens its own QPainter on that image and ends it on return, since an image can
 * have only one active at a time. Text that is too wide, an unknown icon and unreadable artwork
 * throw std::invalid_argument through Refuse, before the method has painted anything.
 */
#include "companions/skin/canvas.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace companions {
namespace {

constexpr double kIconGrid = 24;

QFont FontOf(const TextStyle& style) {
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(style.size);
  font.setBold(style.bold);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

[[noreturn]] void Refuse(const QString& reason) {
  throw std::invalid_argument(reason.toStdString());
}

}  // namespace

Canvas::Canvas(QString artwork_folder, QSize size, const QColor& background)
    : artwork_folder_(std::move(artwork_folder)), image_(size, QImage::Format_RGB32) {
  // A new QImage is not cleared, so without this the dots that nothing covers would be undefined.
  image_.fill(background);
}

void Canvas::Box(const QRectF& rect, const QColor& fill, double radius, const QColor& outline) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(fill);
  painter.setPen(outline);
  // A one-dot line is sharp when it runs through the middle of the dots.
  const double inset = outline.alpha() == 0 ? 0 : 0.5;
  // The inset also keeps the line within the rectangle: on a box from 0 to 14 it runs along 0.5
  // and 13.5.
  painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

int Canvas::TextWidth(const TextStyle& style, const QString& text) {
  // Uses the same FontOf as Text, so callers can lay out with the width that will be painted.
  return static_cast<int>(std::lround(QFontMetricsF(FontOf(style)).horizontalAdvance(text)));
}

void Canvas::Text(const QRect& rect, const TextStyle& style, Qt::Alignment alignment,
                  const QString& text) {
  const int spare = rect.width() - TextWidth(style, text);
  if (spare < 0) Refuse(text + " is too wide by " + QString::number(-spare));
  // Any alignment other than left and right is treated as centred.
  const int indent = alignment == Qt::AlignLeft    ? 0
                     : alignment == Qt::AlignRight ? spare
                                                   : spare / 2;
  // Centres the square of a Japanese character; the font's own line box sits too low.
  constexpr double kMiddleAboveBaseline = 0.38;
  const double baseline = QRectF(rect).center().y() + style.size * kMiddleAboveBaseline;

  QPainter painter(&image_);
  painter.setFont(FontOf(style));
  painter.setPen(style.color);
  // The baseline is put on a whole dot and moves down only from a fraction of 0.75. Text of size
  // 12 in a box from 0 to 20 has it at 14.56, which becomes 14.
  painter.drawText(QPointF(rect.x() + indent, std::round(baseline - 0.25)), text);
}

void Canvas::Icon(const QString& name, QPointF centre, int size, const QColor& color) {
  QFile file(artwork_folder_ + "/icons.svg");
  if (!file.open(QIODevice::ReadOnly)) Refuse("icons.svg cannot be read");
  // The colour goes in as #rrggbb, so its alpha is lost.
  QByteArray drawing = file.readAll().replace("currentColor", color.name().toLatin1());
  // Checked by name here, so that a misspelt icon is reported and does not just stay blank.
  if (!drawing.contains("id=\"" + name.toLatin1() + '"')) Refuse("there is no icon " + name);
  // References to #shown in the drawing are turned to the wanted icon, which is how one file
  // serves for all of them.
  QSvgRenderer renderer(drawing.replace("#shown", "#" + name.toLatin1()));
  // Maps a square of 24 units to the requested size: at 16, a unit is two thirds of a dot.
  renderer.setViewBox(QRectF(0, 0, kIconGrid, kIconGrid));

  QPainter painter(&image_);
  renderer.render(&painter, QRectF(centre - QPointF(size, size) / 2, QSizeF(size, size)));
}

void Canvas::Art(const QString& file, const QRect& rect) {
  QSvgRenderer renderer(artwork_folder_ + "/" + file);
  if (!renderer.isValid()) Refuse(file + " cannot be read");
  QPainter painter(&image_);
  // The drawing is fitted to the rectangle, whatever its own size.
  renderer.render(&painter, rect);
}

}  // namespace companions
