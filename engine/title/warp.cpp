/*
 * Bends outlines into a four-cornered envelope and paints them. FillWarped turns the envelope's
 * top and bottom edges into dense point lists through BuildGuideLine, then moves each outline
 * point to its place between the two. Element types travel with the points, so ReplayPath can
 * rebuild the curves before DrawPathFigure paints them. An edge that yields no points ends the
 * drawing before anything is painted.
 */
#include "engine/title/warp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/graphics.h"

namespace engine {
namespace {

constexpr int64_t kMostGuidePoints = 64000;

// Titles are drawn on a streaming thread, which may neither touch a widget nor wait for the user.
void ReportError(const char* caption, const char* text) {
  // The queued call runs after the caller has moved on and holds only the two pointers, so both
  // texts must outlive it, as string literals do.
  QMetaObject::invokeMethod(
      qApp,
      [caption, text] {
        auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
      },
      Qt::QueuedConnection);
}

int64_t StepsBetween(QPoint from, QPoint to) {
  // The longer axis decides: (0,0) to (3,10) takes 10 steps. The 64-bit difference cannot
  // overflow.
  return std::max(std::abs(int64_t{to.x()} - from.x()), std::abs(int64_t{to.y()} - from.y()));
}

std::vector<QPoint> GuideLine(QPoint from, QPoint to) {
  // Ends that share an x are set one pixel apart, so even equal corners give a step, and only too
  // long a line comes back empty.
  if (to.x() == from.x()) ++to.rx();
  std::vector<QPoint> points = {from, to};
  BuildGuideLine(points);
  return points;
}

// An outline that overhangs the box at the left or the top is held at its edge.
std::vector<PathPoint> PointsOf(const QPainterPath& path) {
  std::vector<PathPoint> points;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    points.push_back(
        {{std::max(qRound(element.x), 0), std::max(qRound(element.y), 0)}, element.type});
  }
  return points;
}

QPoint PointAlong(const std::vector<QPoint>& line, double share) {
  return line[static_cast<size_t>(share * static_cast<double>(line.size() - 1))];
}

}  // namespace

bool BuildGuideLine(std::vector<QPoint>& points) {
  // Emptied first, so that each early return leaves no points behind.
  const std::vector<QPoint> corners = std::exchange(points, {});
  if (corners.size() < 2) {
    ReportError("Not enough points!", "You need at least two points for a guide line.");
    return false;
  }
  int64_t total = 0;
  for (size_t i = 1; i < corners.size(); ++i) total += StepsBetween(corners[i - 1], corners[i]);
  if (total > kMostGuidePoints) {
    ReportError("Too many points!", "Make your guide lines a bit shorter please!");
    return false;
  }
  for (size_t i = 1; i < corners.size(); ++i) {
    const QPoint from = corners[i - 1];
    const auto steps = static_cast<int>(StepsBetween(from, corners[i]));
    for (int step = 0; step < steps; ++step) {
      // A segment omits its end, with which the next one starts. Products are rounded: (0,0) to
      // (4,2) gives (0,0), (1,1), (2,1), (3,2). Equal corners take no steps, so nothing is divided
      // by zero.
      points.push_back(from + (corners[i] - from) * (1.0 * step / steps));
    }
  }
  return !points.empty();
}

QPainterPath ReplayPath(std::span<const PathPoint> points) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [at, type] = points[i];
    if (type == QPainterPath::MoveToElement) path.moveTo(at);
    if (type == QPainterPath::LineToElement) path.lineTo(at);
    // A curve spans three elements, its end point last; one that is cut short is dropped.
    if (type == QPainterPath::CurveToElement && i + 2 < points.size()) {
      path.cubicTo(at, points[i + 1].at, points[i + 2].at);
      i += 2;
    }
  }
  return path;
}

void DrawPathFigure(QPainter& painter, std::span<const PathPoint> points, bool stroke,
                    COLORREF color) {
  QPainterPath path = ReplayPath(points);
  path.closeSubpath();
  if (stroke) {
    painter.strokePath(path, painter.pen());
  } else {
    painter.fillPath(path, ui::ToColor(color));
  }
}

void FillWarped(QPainter& painter, std::span<const QPainterPath> figures, os::Size extent,
                const Envelope& envelope, COLORREF color) {
  if (extent.width <= 0 || extent.height <= 0) return;
  const std::vector<QPoint> top = GuideLine(envelope[0], envelope[3]);
  if (top.empty()) return;
  const std::vector<QPoint> bottom = GuideLine(envelope[1], envelope[2]);
  if (bottom.empty()) return;

  for (const QPainterPath& figure : figures) {
    std::vector<PathPoint> points = PointsOf(figure);
    for (auto& [at, type] : points) {
      // Growing the extent keeps both shares at 1 or less, and so the index inside the lines: with
      // a width of 100, x = 104 becomes 104 / 104. Later figures keep the grown extent.
      extent = {std::max(extent.width, at.x()), std::max(extent.height, at.y())};
      const double along = 1.0 * at.x() / extent.width;
      const double down = 1.0 * at.y() / extent.height;
      const QPoint upper = PointAlong(top, along);
      const QPoint lower = PointAlong(bottom, along);
      at = {static_cast<int>(std::lerp(upper.x(), lower.x(), down)),
            static_cast<int>(std::lerp(upper.y(), lower.y(), down))};
    }
    DrawPathFigure(painter, points, false, color);
  }
}

}  // namespace engine
