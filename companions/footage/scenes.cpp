/*
 * Draws three animated scenes as functions of time alone: nothing is kept between calls, so
 * moments can be drawn in any order. DrawScene sets up the painter, with no pen and a scale from a
 * fixed plane of 640 by 480, and hands it to the function for the scene. That function first
 * covers the whole plane and then paints roughly from far to near, so the order of its calls
 * decides what hides what.
 */
#include "companions/footage/scenes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <random>

namespace companions {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

QLinearGradient Downwards(double top, double bottom, const QGradientStops& stops) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setStops(stops);
  return gradient;
}

void Disc(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
  painter.setBrush(brush);
  painter.drawEllipse(centre, radius, radius);
}

void Glow(QPainter& painter, QPointF centre, double radius, QColor color) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, color);
  // The rim gets the same colour without alpha, so the glow fades out with no visible edge. The
  // stop at the centre already has its own copy of the colour.
  color.setAlpha(0);
  glow.setColorAt(1, color);
  Disc(painter, centre, radius, glow);
}

void Shape(QPainter& painter, const QPolygonF& corners, const QColor& color) {
  painter.setBrush(color);
  painter.drawPolygon(corners);
}

// Fills everything below a rolling line: a wave or a ridge.
void Rolling(QPainter& painter, double level, double swing, double length, double shift,
             const QColor& color) {
  // Starts with the two lower corners, right and then left. The line then runs from left to right,
  // and the polygon closes itself down the right side.
  QPolygonF outline{{kWidth, kHeight}, {0, kHeight}};
  // The width is a multiple of the step, so the last point lies exactly on the right edge.
  for (int x = 0; x <= kWidth; x += 4) {
    // A growing shift moves the line to the left, a falling one to the right. The second sine, 2.3
    // times as fast, makes the waves uneven; the two together stay within 1.35 times the swing.
    const double phase = (x + shift) / length;
    outline << QPointF(x, level + swing * (std::sin(phase) + 0.35 * std::sin(2.3 * phase + 1)));
  }
  Shape(painter, outline, color);
}

void Cloud(QPainter& painter, QPointF centre, double size, const QColor& color) {
  QPainterPath cloud;
  // The three parts overlap, and under the default odd-even rule an area covered twice would be a
  // hole.
  cloud.setFillRule(Qt::WindingFill);
  cloud.addRoundedRect(centre.x() - 2 * size, centre.y(), 4 * size, size, size / 2, size / 2);
  cloud.addEllipse(centre + QPointF(-0.7 * size, 0.1 * size), 0.7 * size, 0.7 * size);
  cloud.addEllipse(centre + QPointF(0.4 * size, -0.1 * size), size, size);
  painter.fillPath(cloud, color);
}

void DrawSea(QPainter& painter, double time) {
  painter.fillRect(0, 0, kWidth, kHeight,
                   Downwards(0, 290, {{0, 0x5B4B9A}, {0.55, 0xF0788A}, {1, 0xFFC876}}));
  // The sun sinks 6 units a second. After 10 seconds its lower edge is at 317, behind the waves
  // that are painted later around 288 and 312.
  const QPointF sun(430, 205 + 6 * time);
  Glow(painter, sun, 190, QColor(255, 236, 170, 190));
  Disc(painter, sun, 52, QColor(0xFFF3C9));
  Cloud(painter, {110 + 5 * time, 90}, 24, 0xF7B3BE);
  Cloud(painter, {520 + 3 * time, 60}, 17, 0xD79AC0);
  Rolling(painter, 288, 1.5, 18, 10 * time, 0xD9768A);
  Rolling(painter, 312, 4, 26, -18 * time, 0x9A5F96);

  // The boat comes after the far waves and before the near ones, so the wave at 352 washes over
  // its hull. The saved state keeps its shift and tilt away from the waves that follow.
  painter.save();
  painter.translate(130 + 26 * time, 338 + 4 * std::sin(1.8 * time));
  painter.rotate(3 * std::sin(1.8 * time + 1));
  Shape(painter, {{2, -14}, {2, -132}, {62, -14}}, 0xFFF8EC);
  Shape(painter, {{-4, -14}, {-4, -108}, {-52, -14}}, 0xFFD9C0);
  Shape(painter, {{-62, -8}, {72, -8}, {50, 20}, {-46, 20}}, 0x2B2350);
  painter.restore();
  Rolling(painter, 352, 6, 36, 26 * time, 0x5F4C93);
  Rolling(painter, 400, 9, 48, -36 * time, 0x3A3A7E);
  Rolling(painter, 448, 11, 62, 48 * time, 0x232A5E);
}

void DrawBalloon(QPainter& painter, QPointF centre, double scale, const QColor& color) {
  painter.save();
  painter.translate(centre);
  painter.scale(scale, scale);
  // The widest shape is painted first and the narrower ones on top. Only the middle one is cream,
  // which leaves five stripes: colour, cream, colour, cream, colour.
  for (const double width : {1.0, 0.62, 0.24}) {
    QPainterPath gore({-12 * width, 72});
    gore.cubicTo(-96 * width, -6, -52 * width, -62, 0, -62);
    gore.cubicTo(52 * width, -62, 96 * width, -6, 12 * width, 72);
    painter.fillPath(gore, width > 0.5 && width < 1 ? QColor(0xFFF6E0) : color);
  }
  const QColor wicker(0x7A4E2D);
  for (const int x : {-10, 8}) painter.fillRect(x, 72, 2, 14, wicker);
  painter.fillRect(-11, 86, 22, 16, wicker);
  painter.restore();
}

// Nearer land moves faster, which gives depth: the peak drifts 2 units a second, the three ridges
// 6, 14 and 28. The small balloon is painted before the first ridge and the large one after it, so
// they seem to fly at different distances.
void DrawHills(QPainter& painter, double time) {
  painter.fillRect(0, 0, kWidth, kHeight, Downwards(0, 340, {{0, 0x3D9BE9}, {1, 0xD6F3FF}}));
  Cloud(painter, {150 - 7 * time, 96}, 30, Qt::white);
  Cloud(painter, {560 - 10 * time, 170}, 22, Qt::white);
  const QPointF peak(470 - 2 * time, 190);
  Shape(painter, {peak + QPointF(-230, 190), peak, peak + QPointF(230, 190)}, 0x7FA6D4);
  Shape(painter,
        {peak, peak + QPointF(58, 48), peak + QPointF(22, 38), peak + QPointF(0, 56),
         peak + QPointF(-22, 38), peak + QPointF(-58, 48)},
        Qt::white);
  DrawBalloon(painter, {520 - 4 * time, 130 - 4 * time}, 0.4, 0xFFB92E);
  Rolling(painter, 335, 16, 90, 6 * time, 0x9AD37F);
  DrawBalloon(painter, {200 + 12 * time, 235 - 11 * time}, 1.15, 0xEF4F4F);
  Rolling(painter, 385, 20, 110, 300 + 14 * time, 0x5FB760);
  Rolling(painter, 440, 18, 130, 700 + 28 * time, 0x2F8F55);
}

void DrawBurst(QPainter& painter, int index, double age) {
  constexpr double kLife = 2.4;
  constexpr int kRays = 28;
  constexpr QRgb kColors[] = {0xFFD166, 0xFF6B9A, 0x6BE6FF, 0x9DFF8A};
  // The remainders scatter the bursts over 120 to 519 across and 120 to 209 down, yet an index
  // keeps its place in every frame: index 1 is at 493, 179.
  const QPointF centre(120 + (index * 173 + 200) % 400, 120 + index * 59 % 90);
  // `age` is negative before the burst. In the last second the rocket climbs and slows down: it is
  // 300 units below the centre at -1, 75 at -0.5 and there at 0.
  if (age < 0 && age > -1) {
    Disc(painter, centre + QPointF(0, 300 * age * age), 2.5, QColor(0xFFE9B8));
  }
  if (age < 0 || age > kLife) return;

  QColor color(kColors[index % std::size(kColors)]);
  // Fades slowly at first and then faster: 0.75 is left at half of the life and nothing at its
  // end.
  const double strength = 1 - std::pow(age / kLife, 2);
  color.setAlphaF(static_cast<float>(0.3 * strength));
  Glow(painter, centre, 200, color);
  color.setAlphaF(static_cast<float>(strength));
  // The sparks shoot out and then almost stop: after one second they have covered about 128 of the
  // 135 units.
  const double radius = 135 * (1 - std::exp(-3 * age));
  for (int ray = 0; ray < kRays; ++ray) {
    const double angle = 2 * std::numbers::pi * ray / kRays;
    for (const double reach : {0.4, 0.6, 0.75, 0.88, 1.0}) {
      const QPointF offset = QPointF(std::cos(angle), std::sin(angle)) * radius * reach;
      // All sparks of a burst sink alike, by 9 units after one second and 36 after two. The inner
      // ones are smaller.
      Disc(painter, centre + offset + QPointF(0, 9 * age * age), 3.6 * reach, color);
    }
  }
}

void DrawFireworks(QPainter& painter, double time) {
  painter.fillRect(0, 0, kWidth, kHeight, Downwards(0, kHeight, {{0, 0x070B26}, {1, 0x2C2463}}));
  // The same sequence in every frame keeps the stars and the town still.
  std::minstd_rand scatter;
  const auto below = [&](int limit) { return static_cast<int>(scatter() % limit); };
  for (int star = 0; star < 70; ++star) {
    // Braces fix the order of the two calls, across and then down. In parentheses the order would
    // be left to the compiler, and with it the look of the sky.
    Disc(painter, QPoint{below(kWidth), below(340)}, 1, QColor(0xB9C2FF));
  }
  // The bursts take no numbers from `scatter`, so the town below gets the same ones at any time.
  // Being painted before the houses, they go off behind them.
  for (size_t i = 0; i < kBurstTimes.size(); ++i) DrawBurst(painter, i, time - kBurstTimes[i]);
  for (int left = 0; left < kWidth; left += 46) {
    const int top = 350 + below(80);
    painter.fillRect(left, top, 43, kHeight, QColor(0x0A0A1E));
    // Ten rows of three places, about a third of them lit. Place 7, for example, is in the middle
    // column of the third row. Rows that fall below the picture are clipped.
    for (int window = 0; window < 30; ++window) {
      if (below(3) != 0) continue;
      painter.fillRect(left + 7 + window % 3 * 12, top + 10 + window / 3 * 15, 6, 7,
                       QColor(0xFFD98A));
    }
  }
}

}  // namespace

QImage DrawScene(Scene scene, double seconds, QSize size) {
  // The value of the Scene is the index, so the order must be that of the enum.
  constexpr std::array kPainters = {DrawSea, DrawHills, DrawFireworks};
  // A new QImage has undefined contents. It needs no clearing here because each of the three
  // functions starts by filling the whole plane.
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(static_cast<double>(size.width()) / kWidth,
                static_cast<double>(size.height()) / kHeight);
  kPainters[static_cast<int>(scene)](painter, seconds);
  return picture;
}

}  // namespace companions
