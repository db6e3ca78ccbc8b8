/*
 * Reads the display matrix that a stream may carry, reduces it to quarter turns, and turns
 * pictures dot by dot to match. Both the size and the dots must be turned by the same count.
 */
#include "platform/media/stream/rotation.h"

#include <cmath>
#include <cstring>
#include <utility>

extern "C" {
#include <libavutil/display.h>
}

namespace media {

int QuarterTurnsOf(const AVStream& stream) {
  constexpr double kTolerance = 1;  // Degrees.
  size_t size = 0;
  const uint8_t* const matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
  // The matrix is nine 32-bit numbers; a shorter block would be read past its end.
  if (!matrix || size < 9 * sizeof(int32_t)) return 0;
  // The matrix turns counter-clockwise.
  const double clockwise = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
  if (std::isnan(clockwise)) return 0;
  const double turns = std::round(clockwise / 90);
  // An angle of 89.5 counts as one turn, while 45 is 45 degrees from the nearest turn and gives 0.
  if (std::abs(clockwise - 90 * turns) > kTolerance) return 0;
  // The remainder of a negative number is negative in C++, so -1 becomes 3 by way of -1 + 4.
  return static_cast<int>((static_cast<long>(turns) % 4 + 4) % 4);
}

os::Size TurnedSize(os::Size size, int quarter_turns) {
  if (quarter_turns % 2) std::swap(size.width, size.height);
  return size;
}

void TurnPicture(const Surface& from, int quarter_turns, Surface& to) {
  constexpr int kDot = 3;
  const int width = from.width(), height = from.height();
  for (int y = 0; y < to.height(); ++y) {
    uint8_t* row = to.Row(y);
    for (int x = 0; x < to.width(); ++x, row += kDot) {
      // Where the dot of the turned picture comes from.
      int from_x = x, from_y = y;
      // With one turn the top left dot comes from the bottom left one: x = 0, y = 0 reads column 0
      // of row height - 1.
      if (quarter_turns == 1) {
        from_x = y;
        from_y = height - 1 - x;
      } else if (quarter_turns == 2) {
        from_x = width - 1 - x;
        from_y = height - 1 - y;
      } else if (quarter_turns == 3) {
        from_x = width - 1 - y;
        from_y = x;
      }
      std::memcpy(row, from.Row(from_y) + kDot * from_x, kDot);
    }
  }
}

}  // namespace media
