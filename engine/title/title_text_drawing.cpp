/*
 * Paints the title as filled outlines, the shadow before the text so that the text covers it. Draw
 * sends each pass to DrawLines or DrawWarped, and both get their shapes from Figures. DrawLines
 * lays the text out at its place on the canvas; DrawWarped lays it out at the origin and leaves
 * the position to the envelope.
 */
#include <QPainter>
#include <QTransform>

#include "engine/title/text_layout.h"
#include "engine/title/title_attributes.h"
#include "engine/title/title_text_item.h"
#include "platform/ui/graphics.h"

namespace engine {

void CTitleTextItem::Draw(QPainter& painter) {
  for (const Pass pass : {Pass::Shadow, Pass::Main}) {
    if (pass == Pass::Shadow && !GetOffsetPass()) continue;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (warped_) {
      DrawWarped(painter, pass);
    } else {
      DrawLines(painter, pass);
    }
    // Restoring drops the clip of this pass, which would otherwise cut into the next one.
    painter.restore();
  }
}

void CTitleTextItem::DrawLines(QPainter& painter, Pass pass) {
  const os::Rect rect = pass == Pass::Main ? GetRect() : GetScaledOffsetRect();
  if (rect.IsEmpty()) return;
  QRect visible = painter.transform().inverted().mapRect(painter.window());
  if (options_ & kTextClip) {
    // Italic letters lean out of their cells, and the last of a line would lose its top.
    const int lean = font_.lfItalic ? std::abs(ScaledFont().description().lfHeight) / 4 : 0;
    visible &= ui::ToQRect(rect).adjusted(0, 0, lean, 0);
    painter.setClipRect(visible, Qt::IntersectClip);
  }
  for (const QPainterPath& figure : Figures(rect, visible)) {
    painter.fillPath(figure, ui::ToColor(ColorOf(pass)));
  }
}

void CTitleTextItem::DrawWarped(QPainter& painter, Pass pass) {
  guide_points_ = envelope_;
  Envelope envelope = envelope_;
  if (pass == Pass::Shadow) {
    for (QPoint& point : envelope) point += {GetXOffset(), GetYOffset()};
  }
  // The size of this box goes to FillWarped along with the figures, so both have to start from (0,
  // 0). SetBounds has set `layout_rect_`.
  const os::Rect rect = {0, 0, layout_rect_.Width(), layout_rect_.Height()};
  // Text that passes the box is squeezed into the envelope too, as far as a guide line can reach.
  constexpr double kReach = 1 << 16;
  FillWarped(painter, Figures(rect, {0, 0, kReach, kReach}), {rect.right, rect.bottom}, envelope,
             ColorOf(pass));
}

std::vector<QPainterPath> CTitleTextItem::Figures(const os::Rect& rect, const QRectF& visible) {
  TitleFont& font = ScaledFont();
  std::vector<QPainterPath> figures;
  const auto add = [&](const QPainterPath& shape, const QTransform& place) {
    // The rectangle of the control points encloses the curve and is cheaper to find than the exact
    // bounds, so it may keep a figure too many but drops none in view. A space has an empty
    // outline and adds no figure.
    if (place.mapRect(shape.controlPointRect()).intersects(visible)) {
      figures.push_back(place.map(shape));
    }
  };
  for (const PlacedLine& line : PlaceLines(display_text_, rect, font, layout_)) {
    // The escapement counts tenths of a degree, anticlockwise.
    const QTransform place = QTransform::fromTranslate(line.origin.x(), line.origin.y())
                                 .rotate(font_.lfEscapement / -10.0);
    double advance = 0;
    for (const Glyph* glyph : line.glyphs) {
      // The shift applies before the turn, so characters advance along the line even when it runs
      // downward.
      add(glyph->outline, QTransform(place).translate(advance, 0));
      advance += glyph->extent.width;
    }
    for (const QRectF& rule : font.RulesOf(advance)) {
      QPainterPath shape;
      shape.addRect(rule);
      add(shape, place);
    }
  }
  return figures;
}

}  // namespace engine
