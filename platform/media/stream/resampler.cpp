/*
 * Sets up a conversion between two sound formats and runs blocks through it. Open must succeed
 * first, since Convert fails without a context.
 */
#include "platform/media/stream/resampler.h"

#include <algorithm>

namespace media {

bool Resampler::Open(SoundFormat from, SoundFormat to, const AVChannelLayout* layout) {
  AVChannelLayout input, output;
  av_channel_layout_default(&input, from.channels);
  av_channel_layout_default(&output, to.channels);
  // Native layouts own no memory, so a plain copy will do.
  if (layout && layout->order == AV_CHANNEL_ORDER_NATIVE && from.channels > 2) input = *layout;

  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &output, to.samples, to.rate, &input, from.samples, from.rate, 0,
                      nullptr);
  context_.reset(context);
  from_ = from;
  to_ = to;
  if (context && (from.channels == 1 || input.order == AV_CHANNEL_ORDER_UNSPEC)) {
    // Mono keeps its level on every side; of channels without a known meaning the first are taken.
    std::vector<double> matrix(static_cast<size_t>(from.channels) * to.channels);
    // One row per output channel. Mono to stereo gives both sides a 1; three unknown channels to
    // two set entries 0 and 4, the first two channels. The matrix must be set before swr_init.
    for (int i = 0; i < to.channels; ++i) matrix[i * from.channels + i % from.channels] = 1;
    swr_set_matrix(context, matrix.data(), from.channels);
  }
  if (context && swr_init(context) < 0) context_.reset();
  return context_ != nullptr;
}

bool Resampler::Convert(const uint8_t* const* planes, int count, os::Bytes& output) {
  const int room = context_ ? swr_get_out_samples(context_.get(), count) : -1;
  if (room < 0) return false;
  const size_t before = output.size();
  const size_t align = to_.block_align();
  // Grows by the most that may come out, then cuts back to what did; on failure the output keeps
  // its former length.
  output.resize(before + room * align);
  uint8_t* end = output.data() + before;
  const int made =
      swr_convert(context_.get(), &end, room, const_cast<const uint8_t**>(planes), count);
  output.resize(before + std::max(made, 0) * align);
  return made >= 0;
}

}  // namespace media
