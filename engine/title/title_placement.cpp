#include "engine/title/title_placement.h"

#include <algorithm>

#include "engine/title/title_attributes.h"

namespace engine {
namespace {

// Motions 1 to 8 are horizontal and 9 to 16 the same ones vertically. Of each eight, the first four
// go forward (right or down) and the others back; of each four, the first two come in from outside
// the picture, and the second and the fourth go on until they have left it.
constexpr int kMotionsPerAxis = 8;

int Aligned(int area, int text, uint32_t alignment) {
  if (alignment == kAlignNear) return 0;
  return alignment == kAlignFar ? std::max(0, area - text) : (area - text) / 2;
}

int Moved(int area, int text, int motion, double progress) {
  const bool back = motion & 4;
  const bool enters = !(motion & 2);
  const bool leaves = motion & 1;

  // At rest, a text that fits touches the edge; a longer one shows the end that it travels past.
  const int first_rest = std::min(0, area - text);
  const int last_rest = std::max(0, area - text);
  const int from = back ? (enters ? area : last_rest) : (enters ? -text : first_rest);
  const int to = back ? (leaves ? -text : first_rest) : (leaves ? area : last_rest);
  return from + static_cast<int>(progress * (to - from));
}

}  // namespace

os::Rect PlaceTitle(os::Size area, os::Size drawn, int32_t motion, uint32_t alignment,
                    double progress) {
  int x = Aligned(area.width, drawn.width, alignment & 0xFFFF);
  int y = Aligned(area.height, drawn.height, alignment >> 16);
  if (motion >= 1 && motion <= kMotionsPerAxis) {
    x = Moved(area.width, drawn.width, motion - 1, progress);
  } else if (motion > kMotionsPerAxis && motion <= 2 * kMotionsPerAxis) {
    y = Moved(area.height, drawn.height, motion - 1 - kMotionsPerAxis, progress);
  }
  return {x, y, x + drawn.width, y + drawn.height};
}

}  // namespace engine
