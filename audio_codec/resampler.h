#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace audio_codec {

// Changes the sampling rate by linear interpolation. Output that needs the frame after a block is
// held back until the next block brings it, so blocks join without a seam.
struct Resampler {
  int channels = 1;
  uint64_t end_index = UINT64_MAX;  // the last input frame; it is passed on unchanged

  std::optional<uint64_t> expected_position;
  double step = 1;              // input frames for each output frame
  uint64_t base = 0;            // the input frame at which the interpolation last started
  uint64_t frames_emitted = 0;  // since then
  std::array<int16_t, 2> last_frame{};
};

// Appends the output for a block of interleaved samples whose first frame has the index
// `position`. A block at an unexpected position, or another step, starts the interpolation anew.
void FLT_Resample(Resampler& resampler, std::span<const int16_t> samples, uint64_t position,
                  double step, std::vector<int16_t>& output);

}  // namespace audio_codec
