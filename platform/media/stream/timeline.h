#pragma once

#include <optional>
#include <span>
#include <vector>

namespace media {

// Seconds on a container's clock, where it gives them.
using Stamps = std::vector<std::optional<double>>;

struct TimelineLimits {
  double tolerance;    // Stamps that are off by less say nothing.
  double longest_gap;  // A longer jump is the clock being set anew, not missing material.
};

struct Timeline {
  std::vector<double> starts;
  std::vector<double> clock_offsets;  // What is added to the stamps after each new setting.
};

// The start of each of a run of packets. Packets follow each other by their lengths, beginning at
// the first stamp; a gap or an overlap is believed only when several stamps in a row show it.
// Given the picture's `clock_offsets`, sound stays in step where recordings were joined.
Timeline LayOutPackets(const Stamps& stamps, std::span<const double> lengths, TimelineLimits limits,
                       std::span<const double> clock_offsets = {});

}  // namespace media
