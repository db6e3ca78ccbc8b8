#pragma once

#include <cstdint>

namespace editor {

// base + span * part / whole, the step truncated toward zero, so that a movement of less than one
// step changes nothing in either direction; `base` when `whole` is not positive. Whole numbers keep
// it exact, so the end of a track always maps to the end of its range.
constexpr int64_t Interpolate(int64_t base, int64_t span, int64_t part, int64_t whole) {
  return whole > 0 ? base + span * part / whole : base;
}

}  // namespace editor
