#pragma once

#include <memory>
#include <span>
#include <string>

#include "audio_codec/bit_writer.h"
#include "audio_codec/psycho_model.h"
#include "audio_codec/result.h"

namespace audio_codec {

struct MpaEncoderOptions {
  int emphasis = 0;
  bool copyright = false;
  bool original = false;
  bool error_protection = false;
};

// The MPEG-1 Layer II encoder: 16-bit mono or stereo PCM to a file at a fixed bit rate.
struct MpaEncoder {
  MpaFrameHeader header;
  MpaBitWriter writer;
  std::unique_ptr<PsychoModel> psycho;
  PerChannel<FilterHistory> analysis;
  PerChannel<ChannelPcm> frame_samples;
  int buffered_frames;

  // Where a frame is not a whole number of bytes long, padding bytes make up for the fraction.
  double fractional_slots;
  double slot_lag;
};

// Creates the file and announces the conversion on the standard output. Without options the
// frames carry a CRC. Null on failure, with the reason in `error`.
std::unique_ptr<MpaEncoder> MPA_EncoderCreate(Result& error, const std::string& path, int rate,
                                              int kbps, int channels,
                                              const MpaEncoderOptions* options);

// Takes interleaved samples and writes every frame they complete. With `end`, what remains is
// filled up with silence and written too.
Result MPA_Encode(MpaEncoder& encoder, std::span<const int16_t> samples, bool end);

Result MPA_EncoderClose(std::unique_ptr<MpaEncoder> encoder);

}  // namespace audio_codec
