#include "platform/media/transform/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace media {
namespace {

// The grid that the spiral and the zigzag walk.
constexpr int kGridColumns = 12;
constexpr int kGridRows = 9;

Polygon Box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Vertex CentreOf(os::Size size) { return {size.width / 2.0, size.height / 2.0}; }

// Angles are whole turns, clockwise from twelve o'clock.
Vertex OnCircle(Vertex centre, double radius, double turns) {
  const double angle = 2 * std::numbers::pi * turns;
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// Its rim lies far enough outside the picture to be made of a few straight pieces.
Polygon Sector(os::Size size, Vertex pivot, double from, double to) {
  constexpr int kRimPieces = 8;
  const double radius = 2.0 * (size.width + size.height);
  Polygon sector = {pivot};
  for (int i = 0; i <= kRimPieces; ++i) {
    sector.push_back(OnCircle(pivot, radius, std::lerp(from, to, 1.0 * i / kRimPieces)));
  }
  return sector;
}

// Vertices evenly spread around the origin, every second one at `inner_radius` instead of 1.
Polygon Rosette(int vertices, double first_angle = 0, double inner_radius = 1) {
  Polygon figure;
  for (int i = 0; i < vertices; ++i) {
    figure.push_back(OnCircle({}, i % 2 ? inner_radius : 1, first_angle + 1.0 * i / vertices));
  }
  return figure;
}

// Four arms as long as they are wide.
Polygon Plus(double first_angle) {
  Polygon figure;
  for (int arm = 0; arm < 4; ++arm) {
    const Vertex along = OnCircle({}, 1, first_angle + arm / 4.0);
    for (const Vertex corner : {Vertex{-1, 3}, Vertex{1, 3}, Vertex{1, 1}}) {
      figure.push_back(
          {corner.y * along.x - corner.x * along.y, corner.y * along.y + corner.x * along.x});
    }
  }
  return figure;
}

// The least enlargement at which a figure around the origin covers the picture: none of its
// vertices is left inside the picture, and no corner of the picture outside it.
double CoveringScale(const Polygon& figure, Vertex half) {
  const auto cross = [](Vertex a, Vertex b) { return a.x * b.y - a.y * b.x; };
  const Polygon corners = Box(-half.x, -half.y, half.x, half.y);
  double scale = 0;
  for (size_t i = 0; i < figure.size(); ++i) {
    const Vertex a = figure[i];
    const Vertex b = figure[(i + 1) % figure.size()];
    scale = std::max(scale, 1 / std::max(std::abs(a.x) / half.x, std::abs(a.y) / half.y));
    for (const Vertex corner : corners) {
      const double of_a = cross(corner, b) / cross(a, b);
      const double of_b = cross(a, corner) / cross(a, b);
      if (of_a >= 0 && of_b >= 0) scale = std::max(scale, of_a + of_b);
    }
  }
  return scale;
}

Region Iris(Polygon figure, os::Size size, double progress) {
  const Vertex centre = CentreOf(size);
  const double scale = progress * CoveringScale(figure, centre);
  for (Vertex& vertex : figure) vertex = {centre.x + vertex.x * scale, centre.y + vertex.y * scale};
  return {figure};
}

// A straight run of grid cells, and the direction in which it is walked.
struct Leg {
  os::Rect cells;
  int dx = 0;
  int dy = 0;
};

Region Walk(const std::vector<Leg>& legs, os::Size size, double progress) {
  const double cell_width = 1.0 * size.width / kGridColumns;
  const double cell_height = 1.0 * size.height / kGridRows;
  Region region;
  double remaining = progress * kGridColumns * kGridRows;
  for (const auto& [cells, dx, dy] : legs) {
    if (remaining <= 0) break;
    const int length = cells.Width() * cells.Height();
    const double ahead = std::max(length - remaining, 0.0);
    region.push_back(Box((cells.left + (dx < 0 ? ahead : 0)) * cell_width,
                         (cells.top + (dy < 0 ? ahead : 0)) * cell_height,
                         (cells.right - (dx > 0 ? ahead : 0)) * cell_width,
                         (cells.bottom - (dy > 0 ? ahead : 0)) * cell_height));
    remaining -= length;
  }
  return region;
}

// Takes the next side off the rectangle, going round clockwise from the top.
Leg PeelSide(os::Rect& rest, size_t side) {
  const auto [left, top, right, bottom] = rest;
  switch (side % 4) {
    case 0:
      return {{left, top, right, ++rest.top}, 1, 0};
    case 1:
      return {{--rest.right, top, right, bottom}, 0, 1};
    case 2:
      return {{left, --rest.bottom, right, bottom}, -1, 0};
    default:
      return {{left, top, ++rest.left, bottom}, 0, -1};
  }
}

}  // namespace

Region BarnRegion(os::Size size, double progress) {
  const double middle = size.width / 2.0;
  return {Box(middle * (1 - progress), 0, middle * (1 + progress), size.height)};
}

Region BlindsRegion(os::Size size, double progress) {
  constexpr int kSlats = 8;
  const double pitch = 1.0 * size.height / kSlats;
  Region region;
  for (int i = 0; i < kSlats; ++i) {
    region.push_back(Box(0, i * pitch, size.width, (i + progress) * pitch));
  }
  return region;
}

Region InsetRegion(os::Size size, double progress) {
  return {Box(0, 0, size.width * progress, size.height * progress)};
}

Region SpiralRegion(os::Size size, double progress) {
  std::vector<Leg> legs;
  for (os::Rect rest{0, 0, kGridColumns, kGridRows}; !rest.IsEmpty();) {
    legs.push_back(PeelSide(rest, legs.size()));
  }
  return Walk(legs, size, progress);
}

Region ZigzagRegion(os::Size size, double progress) {
  std::vector<Leg> legs;
  legs.reserve(kGridRows);
  for (int row = 0; row < kGridRows; ++row) {
    legs.push_back({{0, row, kGridColumns, row + 1}, row % 2 ? -1 : 1, 0});
  }
  return Walk(legs, size, progress);
}

Region DiamondRegion(os::Size size, double progress) { return Iris(Rosette(4), size, progress); }

Region CircleRegion(os::Size size, double progress) {
  constexpr int kSides = 96;
  return Iris(Rosette(kSides), size, progress);
}

Region CrossRegion(os::Size size, double progress) { return Iris(Plus(1.0 / 8), size, progress); }

Region PlusRegion(os::Size size, double progress) { return Iris(Plus(0), size, progress); }

Region SquareRegion(os::Size size, double progress) {
  return Iris(Box(-1, -1, 1, 1), size, progress);
}

Region StarRegion(os::Size size, double progress) {
  // Its notches have far to go, so it starts slowly, or it would only be seen whole for a moment.
  constexpr double kNotchRadius = 0.45;
  return Iris(Rosette(10, 0, kNotchRadius), size, progress * (1 + progress) / 2);
}

Region ClockRegion(os::Size size, double progress) {
  return {Sector(size, CentreOf(size), 0, progress)};
}

Region WedgeRegion(os::Size size, double progress) {
  return {Sector(size, CentreOf(size), -progress / 2, progress / 2)};
}

Region SwingRegion(os::Size size, double progress) {
  return {Sector(size, {}, 0.25, 0.25 * (1 + progress))};
}

Region WheelRegion(os::Size size, double progress) {
  constexpr int kSpokes = 4;
  Region region;
  for (int i = 0; i < kSpokes; ++i) {
    region.push_back(Sector(size, CentreOf(size), 1.0 * i / kSpokes, (i + progress) / kSpokes));
  }
  return region;
}

}  // namespace media
