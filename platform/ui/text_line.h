#pragma once

#include <QRect>
#include <string>

class QPainter;

namespace ui {

// One line at the left of the area, vertically centred, in the painter's font and pen. A text that
// is too long ends in an ellipsis.
void DrawTextLine(QPainter& painter, const QRect& area, const std::string& text);

}  // namespace ui
