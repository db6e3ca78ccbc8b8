#pragma once

#include <QImage>

namespace companions {

struct TextStyle {
  QColor color;
  int size = 0;
  bool bold = false;
};

// A picture of the skin and the few things that are drawn on it. Mistakes in the artwork (an
// unknown icon, a text that does not fit) throw std::invalid_argument.
class Canvas {
 public:
  Canvas(QString artwork_folder, QSize size, const QColor& background);

  void Box(const QRectF& rect, const QColor& fill, double radius = 0,
           const QColor& outline = Qt::transparent);
  void Text(const QRect& rect, const TextStyle& style, Qt::Alignment alignment,
            const QString& text);
  void Icon(const QString& name, QPointF centre, int size, const QColor& color);
  void Art(const QString& file, const QRect& rect);

  static int TextWidth(const TextStyle& style, const QString& text);
  const QImage& image() const { return image_; }

 private:
  QString artwork_folder_;
  QImage image_;
};

}  // namespace companions
