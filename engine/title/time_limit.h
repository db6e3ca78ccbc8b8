#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/media/media_time.h"

namespace engine {

// No time of a story's item lies further from zero: some eleven days. The frames of a full video
// track then still count in 32 bits, and a time multiplied by a byte rate fits in 64.
constexpr media::Time kLongestTime = 1'000'000 * media::kSecond;

constexpr media::Time LimitTime(media::Time time) {
  return std::clamp(time, -kLongestTime, kLongestTime);
}

constexpr bool AreWithinLimit(std::initializer_list<media::Time> times) {
  return std::ranges::all_of(times, [](media::Time time) { return time == LimitTime(time); });
}

}  // namespace engine
