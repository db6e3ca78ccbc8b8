#pragma once

#include <cstdint>

namespace media {

// A moment or a duration in units of 100 ns.
using Time = int64_t;

constexpr Time kMillisecond = 10'000;
constexpr Time kSecond = 10'000'000;

// One frame at 29.97 frames per second, the rate that stories are edited at.
constexpr Time kFramePeriod = 333'667;

// Frame indexes round to the nearest frame.
constexpr int32_t TimeToFrame(Time time, Time period = kFramePeriod) {
  return static_cast<int32_t>((time + period / 2) / period);
}

constexpr Time FrameToTime(int64_t frame, Time period = kFramePeriod) { return frame * period; }

}  // namespace media
