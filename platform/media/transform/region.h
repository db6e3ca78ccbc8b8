#pragma once

#include <vector>

#include "platform/media/transform/blend.h"

namespace media {

struct Vertex {
  double x = 0;
  double y = 0;
};
using Polygon = std::vector<Vertex>;

// Polygons that do not overlap, in dots. They may reach past the picture.
using Region = std::vector<Polygon>;

// Shows the second picture inside the region and the first outside it, with smooth edges.
void DrawRegion(const Pictures& pictures, const Region& region);

}  // namespace media
