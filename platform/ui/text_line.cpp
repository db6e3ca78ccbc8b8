/*
 * Shortens the text to the area's width by the painter's font metrics, then draws it.
 */
#include "platform/ui/text_line.h"

#include <QPainter>

namespace ui {

void DrawTextLine(QPainter& painter, const QRect& area, const std::string& text) {
  painter.drawText(
      area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
      painter.fontMetrics().elidedText(QString::fromStdString(text), Qt::ElideRight, area.width()));
}

}  // namespace ui
