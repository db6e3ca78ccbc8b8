/*
 * Places packets by adding up their lengths, then corrects the sums where the stamps agree on a
 * difference. The first pass records the drift of each stamp from the running sum; the second
 * slides a window of witnesses over them and carries a shift that is added to every start.
 */
#include "platform/media/stream/timeline.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

constexpr size_t kWitnesses = 8;
constexpr double kLongestOverlap = 0.2;

struct Drift {
  size_t packet;
  double seconds;  // Of its stamp from the sum of the lengths before it.
};

// The value nearest to `current` that the witnesses leave possible.
double AgreedDrift(std::span<const Drift> witnesses, double current) {
  // If the witnesses say 0.05 to 0.08 and the current drift is 0, the answer is 0.05. If they
  // range from -0.01 to 0.02, it stays 0.
  const auto [least, most] = std::ranges::minmax(witnesses, {}, &Drift::seconds);
  return std::clamp(current, least.seconds, most.seconds);
}

double MedianDrift(std::span<const Drift> witnesses) {
  std::vector<Drift> sorted(witnesses.begin(), witnesses.end());
  std::ranges::sort(sorted, {}, &Drift::seconds);
  return sorted[sorted.size() / 2].seconds;
}

}  // namespace

Timeline LayOutPackets(const Stamps& stamps, std::span<const double> lengths, TimelineLimits limits,
                       std::span<const double> clock_offsets) {
  Timeline timeline;
  std::vector<Drift> drifts;
  double counted = 0;
  for (size_t i = 0; i < stamps.size(); ++i) {
    timeline.starts.push_back(counted);
    if (stamps[i]) drifts.push_back({i, *stamps[i] - counted});
    counted += lengths[i];
  }
  // Without stamps the packets simply start at 0.
  if (drifts.empty()) return timeline;

  double drift = drifts.front().seconds;
  double shift = drift;
  std::span<const Drift> ahead = drifts;
  for (size_t i = 0; i < stamps.size(); ++i) {
    // The window opens at the packet of its first stamp, so a change takes effect there. The last
    // seven stamps cannot open one.
    if (ahead.size() >= kWitnesses && ahead.front().packet == i) {
      const double jump = AgreedDrift(ahead.first(kWitnesses), drift) - drift;
      if (jump <= -kLongestOverlap || jump >= limits.longest_gap) {
        // After a reset the clock is far off, and the median keeps one stray stamp from setting
        // the new drift.
        drift = MedianDrift(ahead.first(kWitnesses));
        const auto known = std::ranges::find_if(clock_offsets, [&](double offset) {
          return std::abs(drift + offset - shift) < kLongestOverlap;
        });
        // Suppose the clock restarts after 100 seconds: drift goes from 0 to -100 while shift
        // stays 0, and the packets run on. A picture offset of 100.1 is close enough to be taken
        // over, which makes shift 0.1.
        if (known != clock_offsets.end()) shift = drift + *known;
        timeline.clock_offsets.push_back(shift - drift);
      } else if (std::abs(jump) > limits.tolerance) {
        // Missing or overlapping material moves the starts themselves, so both values change alike
        // and the clock offset between them stays.
        drift += jump;
        shift += jump;
      }
      ahead = ahead.subspan(1);
    }
    timeline.starts[i] += shift;
  }
  return timeline;
}

}  // namespace media
