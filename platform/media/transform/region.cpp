/*
 * Draws a region by following scan lines across its polygon edges and turning each crossing into
 * changes of weight along the row. The changes of the four lines in a row are gathered and sorted,
 * and their running sum is the second picture's weight for each run of dots. This smooths edges in
 * both directions without a mask of the whole picture.
 */
#include "platform/media/transform/region.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

// Each row of dots is crossed by this many scan lines, which share its weight.
constexpr int kLinesPerRow = 4;
// Four lines of 64 add up to the full weight of 256. Polygons that overlapped would add up to
// more.
constexpr int kLineWeight = kFullWeight / kLinesPerRow;

struct Edge {
  Vertex top;
  double bottom;
  double slope;
};

// From dot `x` on, the weight is greater by `change`.
struct Step {
  int x;
  int change;
};

std::vector<Edge> EdgesOf(const Region& region) {
  std::vector<Edge> edges;
  for (const Polygon& polygon : region) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      Vertex top = polygon[i];
      Vertex bottom = polygon[(i + 1) % polygon.size()];
      // A level edge has no slope to divide by, and its neighbours already bound the area.
      if (top.y == bottom.y) continue;
      if (top.y > bottom.y) std::swap(top, bottom);
      edges.push_back({top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)});
    }
  }
  return edges;
}

void FindCrossings(const std::vector<Edge>& edges, double y, std::vector<double>& crossings) {
  crossings.clear();
  for (const Edge& edge : edges) {
    // The top belongs to an edge and the bottom does not, so a line through a vertex where one
    // edge follows another downwards crosses once, not twice.
    if (y >= edge.top.y && y < edge.bottom) {
      crossings.push_back(edge.top.x + (y - edge.top.y) * edge.slope);
    }
  }
  std::ranges::sort(crossings);
}

void AddSteps(const std::vector<double>& crossings, int width, std::vector<Step>& steps) {
  int sign = 1;
  for (const double crossing : crossings) {
    // A crossing at 10.25 gives 656, which is dot 10 and 16 parts uncovered. Dot 10 gets 48 and
    // dot 11 the missing 16. Clamping keeps crossings outside the picture, so that entering and
    // leaving still alternate.
    const auto fine =
        static_cast<int>(std::lround(std::clamp<double>(crossing, 0, width) * kLineWeight));
    const int x = fine / kLineWeight;
    const int uncovered = fine % kLineWeight;
    steps.push_back({x, sign * (kLineWeight - uncovered)});
    if (uncovered != 0) steps.push_back({x + 1, sign * uncovered});
    sign = -sign;
  }
}

}  // namespace

void DrawRegion(const Pictures& pictures, const Region& region) {
  const std::vector<Edge> edges = EdgesOf(region);
  std::vector<double> crossings;
  std::vector<Step> steps;
  for (int y = 0; y < pictures.height(); ++y) {
    // This empty step at the right border makes the loop below draw the row to its end, even where
    // nothing crosses it.
    steps = {{pictures.width(), 0}};
    for (int line = 0; line < kLinesPerRow; ++line) {
      FindCrossings(edges, y + (line + 0.5) / kLinesPerRow, crossings);
      AddSteps(crossings, pictures.width(), steps);
    }
    std::ranges::sort(steps, {}, &Step::x);
    int left = 0;
    int weight = 0;
    for (const Step& step : steps) {
      // Steps at the same dot are summed before anything is drawn with their weight.
      if (step.x > left) pictures.BlendRun(y, left, step.x, weight);
      left = step.x;
      weight += step.change;
    }
  }
}

}  // namespace media
