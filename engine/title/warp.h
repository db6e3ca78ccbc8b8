#pragma once

#include <QPainterPath>
#include <QPoint>
#include <array>
#include <span>
#include <vector>

#include "platform/os/color.h"
#include "platform/os/geometry.h"

class QPainter;

// Bending text into a four-cornered envelope.
namespace engine {

// Top left, bottom left, bottom right, top right.
using Envelope = std::array<QPoint, 4>;

struct PathPoint {
  QPoint at;
  QPainterPath::ElementType type;
};

// Replaces a polyline by every whole point along it but the last. A line of too few or too many
// points is emptied, and the user is told. True when any point is left.
bool BuildGuideLine(std::vector<QPoint>& points);

QPainterPath ReplayPath(std::span<const PathPoint> points);
void DrawPathFigure(QPainter& painter, std::span<const PathPoint> points, bool stroke,
                    COLORREF color);

// Fills the figures, which lie in a box of the given extent at the origin, with the top and the
// bottom of that box laid along those of the envelope.
void FillWarped(QPainter& painter, std::span<const QPainterPath> figures, os::Size extent,
                const Envelope& envelope, COLORREF color);

}  // namespace engine
