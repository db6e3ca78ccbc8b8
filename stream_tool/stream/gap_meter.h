#pragma once

#include <cstdint>
#include <optional>

namespace stream_tool {

// Keeps account of the time by which a video's stamps run ahead of its pictures.
class GapMeter {
 public:
  // Takes the time stamp of a picture and how long the pictures shown before it take, in ticks.
  // False when the clock has jumped by more than a second since the last call, which is a cut and
  // not a gap.
  bool Examine(int64_t pts, int64_t shown_before);

  // Whether a whole picture is owed; if so, it counts as paid.
  bool TakePicture();

 private:
  std::optional<int64_t> origin_;  // when the first picture was due, going by the last stamp
  int64_t deficit_ = 0;            // in ticks; may be negative
};

}  // namespace stream_tool
