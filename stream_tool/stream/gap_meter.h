#pragma once

#include <cstdint>
#include <optional>

namespace stream_tool {

// Keeps account of the time by which a video's stamps run ahead of its pictures.
class GapMeter {
 public:
  void CountPicture() { ++pictures_; }

  // Takes the time at which a GOP begins to be shown, before its pictures are counted. False when
  // the clock has jumped by more than a second, which is a cut and not a gap.
  bool Examine(int64_t display_start);

  // Whether a whole picture is owed; if so, it counts as paid.
  bool TakePicture();

 private:
  std::optional<int64_t> previous_start_;
  int64_t pictures_ = 0;  // since then
  int64_t deficit_ = 0;   // in ticks; may be negative
};

}  // namespace stream_tool
