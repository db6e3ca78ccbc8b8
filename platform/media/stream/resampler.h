#pragma once

#include "platform/media/stream/ffmpeg.h"
#include "platform/os/record.h"

namespace media {

struct SoundFormat {
  AVSampleFormat samples = AV_SAMPLE_FMT_NONE;
  int channels = 0;
  int rate = 0;

  int block_align() const { return channels * av_get_bytes_per_sample(samples); }
  bool operator==(const SoundFormat&) const = default;
};

// Changes the sample format, the channels and the rate of sound, without moving it in time.
class Resampler {
 public:
  // Begins anew. `layout` tells the input's channels apart where the file says more than their
  // count.
  bool Open(SoundFormat from, SoundFormat to, const AVChannelLayout* layout = nullptr);

  // Appends to `output`, which is interleaved.
  bool Convert(const uint8_t* const* planes, int count, os::Bytes& output);

  SoundFormat from() const { return from_; }

 private:
  SoundFormat from_, to_;
  Owned<SwrContext> context_;
};

}  // namespace media
