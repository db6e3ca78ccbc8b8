/*
 * Places output frame n at base + n * step on the input's time line and interpolates between the
 * two input frames around it. The later of the two may arrive only with the next block, so the
 * final frame of a block is saved in last_frame and its output waits. The saved frame and the
 * counts are therefore updated only after the output is made.
 */
#include "audio_codec/resampler.h"

#include <algorithm>
#include <cmath>

namespace audio_codec {
namespace {

int16_t Interpolate(int16_t from, int16_t to, double share) {
  const double value = (1 - share) * from + share * to;
  // Rounds to the nearest, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  return static_cast<int16_t>(value + std::copysign(0.5, value));
}

// Writes the output frames that lie before the block's last frame; `first` is the block's first
// frame, counted from the base. Returns where the output ends.
template <int Channels>
int16_t* InterpolateBlock(const Resampler& resampler, std::span<const int16_t> samples,
                          int64_t first, int16_t* out) {
  const auto last = static_cast<int64_t>(samples.size()) / Channels - 1;
  for (auto index = static_cast<int64_t>(resampler.frames_emitted);; ++index) {
    // Multiplying anew instead of adding the step each time keeps rounding errors from piling up.
    const double place = resampler.step * static_cast<double>(index);
    const auto whole = static_cast<int64_t>(place);
    const int64_t frame = whole - first;
    if (frame >= last) return out;
    const double share = place - static_cast<double>(whole);
    const int16_t* next = &samples[(frame + 1) * Channels];
    // Frame -1 lies between the frame saved from the last block and the first of this one.
    const int16_t* previous = frame < 0 ? resampler.last_frame.data() : next - Channels;
    for (int channel = 0; channel < Channels; ++channel) {
      *out++ = Interpolate(previous[channel], next[channel], share);
    }
  }
}

}  // namespace

void FLT_Resample(Resampler& resampler, std::span<const int16_t> samples, uint64_t position,
                  double step, std::vector<int16_t>& output) {
  const size_t channels = resampler.channels;
  const size_t frames = samples.size() / channels;
  if (frames == 0) return;
  if (position != resampler.expected_position || step != resampler.step) {
    resampler.step = step;
    resampler.base = position;
    resampler.frames_emitted = 0;
  }

  const auto first = static_cast<int64_t>(position - resampler.base);
  const auto final_frame = samples.last(channels);
  const size_t size_before = output.size();
  if (step == 1) {
    // A block that starts the interpolation has nothing held back: two blocks of 4 frames give 3
    // and then 4.
    const auto held_back = std::span(resampler.last_frame).first(first > 0 ? channels : 0);
    output.insert(output.end(), held_back.begin(), held_back.end());
    output.insert(output.end(), samples.begin(), final_frame.begin());
  } else {
    // Makes room for the pointer to write into; the second resize cuts off what was not used.
    output.resize(size_before + (static_cast<size_t>(frames / step) + 2) * channels);
    const auto interpolate = channels == 1 ? InterpolateBlock<1> : InterpolateBlock<2>;
    output.resize(interpolate(resampler, samples, first, &output[size_before]) - output.data());
  }
  // After the end of the range no block follows to bring out the held frame, so it is added now.
  if (position + frames - 1 == resampler.end_index) {
    output.insert(output.end(), final_frame.begin(), final_frame.end());
  }

  resampler.frames_emitted += (output.size() - size_before) / channels;
  resampler.expected_position = position + frames;
  std::ranges::copy(final_frame, resampler.last_frame.begin());
}

}  // namespace audio_codec
