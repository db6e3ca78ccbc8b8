/*
 * Paints one button in one state onto a Canvas. DrawButton takes the colours from the state and
 * the layout from the shape. Plates, tiles, diagrams and tabs get their background first and then
 * their contents, while DrawChoice paints only a mark and a label. A label that does not fit is
 * not shortened: Canvas::Text throws.
 */
#include "companions/skin/button_face.h"

#include <algorithm>

namespace companions {
namespace {

constexpr int kRadius = 4;
constexpr int kIconSize = 16;
constexpr int kGap = 5;

void DrawInRow(Canvas& canvas, const ButtonFace& face, const TextStyle& style) {
  const QRect& rect = face.rect;
  const int icon_size = face.icon.isEmpty() ? 0 : std::min(kIconSize, rect.height() - 2);
  const int gap = face.icon.isEmpty() || face.label.isEmpty() ? 0 : kGap;
  const int width = icon_size + gap + Canvas::TextWidth(style, face.label);
  // Icon, gap and label are centred as one group. In a button 100 wide, 16, 5 and 40 make 61, so
  // the group starts 19 in. One that is too wide starts at the left edge, and Canvas::Text then
  // refuses the label.
  const int left = rect.x() + std::max(0, (rect.width() - width) / 2);
  if (icon_size != 0) {
    // QRectF gives the true middle, where the centre of a QRect is rounded to whole dots.
    canvas.Icon(face.icon, {left + icon_size / 2.0, QRectF(rect).center().y()}, icon_size,
                style.color);
  }
  canvas.Text(rect.adjusted(left - rect.x() + icon_size + gap, 0, 0, 0), style, Qt::AlignLeft,
              face.label);
}

void DrawStacked(Canvas& canvas, const ButtonFace& face, const TextStyle& style) {
  const QRect& rect = face.rect;
  const int icon_size = rect.height() >= 3 * kIconSize ? 24 : kIconSize;
  // The line is a little higher than its text: size 12 below an icon of 24 gives 18. In a button
  // 60 high the icon then starts at 9 and the label's line at 34.
  const int line = style.size + icon_size / 4;
  const int top = rect.y() + (rect.height() - icon_size - line) / 2;
  const int centre = rect.x() + rect.width() / 2;
  // Unlike DrawInRow, this does not skip an empty icon name, so a tile needs an icon.
  canvas.Icon(face.icon, QPoint(centre, top + icon_size / 2), icon_size, style.color);
  canvas.Text({rect.x(), top + icon_size + 1, rect.width(), line}, style, Qt::AlignHCenter,
              face.label);
}

// The mark of a radio button or switch takes the fill colour, and the label follows it.
void DrawChoice(Canvas& canvas, const ButtonFace& face, const TextStyle& style, const QColor& fill,
                bool checked) {
  constexpr int kHeight = 14;
  const bool is_switch = face.look.shape == ButtonShape::Switch;
  const QRectF mark(face.rect.x() + 1, QRectF(face.rect).center().y() - kHeight / 2.0,
                    is_switch ? 26 : kHeight, kHeight);
  if (is_switch) {
    canvas.Box(mark, fill, kHeight / 2.0);
    // The knob is 10 wide and stays 2 dots from the end of the track, on the right when checked
    // and on the left otherwise.
    canvas.Box({checked ? mark.right() - 12 : mark.left() + 2, mark.top() + 2, 10, 10}, Qt::white,
               5);
  } else {
    canvas.Box(mark, Qt::transparent, kHeight / 2.0, fill);
    // Leaves a dot 8 wide inside the ring of 14.
    if (checked) canvas.Box(mark.adjusted(3, 3, -3, -3), fill, kHeight / 2.0);
  }
  // The label starts 22 dots in for a radio button and 34 for a switch.
  const int indent = static_cast<int>(mark.width()) + 8;
  canvas.Text(face.rect.adjusted(indent, 0, 0, 0), style, Qt::AlignLeft, face.label);
}

}  // namespace

void DrawButton(Canvas& canvas, const ButtonFace& face, ButtonState state) {
  // The state's value is the index, so a look lists its colours in the order of ButtonState.
  const auto& [fill, ink] = face.look.colors[static_cast<int>(state)];
  const TextStyle style{ink, face.look.text_size};
  const bool checked = state == ButtonState::Pressed;
  const QRect& rect = face.rect;
  switch (face.look.shape) {
    case ButtonShape::Plate:
      canvas.Box(rect, fill, kRadius);
      DrawInRow(canvas, face, style);
      break;
    case ButtonShape::Tile:
      canvas.Box(rect, fill, kRadius);
      DrawStacked(canvas, face, style);
      break;
    case ButtonShape::Diagram:
      canvas.Box(rect, fill, kRadius);
      canvas.Icon(face.icon, QRectF(rect).center(), std::min(rect.width(), rect.height()), ink);
      break;
    case ButtonShape::Tab:
      canvas.Box(rect, fill);
      // The underline is the lowest two dots of the tab, painted over the fill.
      if (checked) canvas.Box(rect.adjusted(0, rect.height() - 2, 0, 0), ink);
      DrawInRow(canvas, face, style);
      break;
    case ButtonShape::Radio:
    case ButtonShape::Switch:
      DrawChoice(canvas, face, style, fill, checked);
      break;
  }
}

}  // namespace companions
