#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "platform/os/color.h"
#include "platform/os/geometry.h"
#include "platform/os/packed_dib.h"

class QPainter;

// Between the suite's colours, rectangles and pictures and Qt's.
namespace ui {

constexpr QColor ToColor(COLORREF color) {
  return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
          static_cast<int>(color >> 16 & 0xFF)};
}

// Layouts are given by their edges, the right and bottom ones lying just outside. QRect::right and
// QRect::bottom lie just inside, so geometry code uses these in their place.
constexpr QRect Edges(int left, int top, int right, int bottom) {
  return {left, top, right - left, bottom - top};
}
constexpr int RightEdge(const QRect& rect) { return rect.x() + rect.width(); }
constexpr int BottomEdge(const QRect& rect) { return rect.y() + rect.height(); }

constexpr QRect ToQRect(const os::Rect& rect) {
  return Edges(rect.left, rect.top, rect.right, rect.bottom);
}

QImage ToImage(const os::PackedDib& dib);
os::PackedDib ToDib(const QImage& image);

// Stretches the whole picture over `target`, averaging where it shrinks.
void DrawStretched(QPainter& painter, const QRect& target, const QImage& image);
void DrawStretched(QPainter& painter, const QRect& target, const os::PackedDib& dib);

// A one-dot line just inside the rectangle.
void FrameRect(QPainter& painter, const QRect& rect, const QColor& color);

}  // namespace ui
