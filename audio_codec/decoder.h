#pragma once

#include <memory>
#include <span>

#include "audio_codec/bit_reader.h"
#include "audio_codec/filter_bank.h"
#include "audio_codec/frame_header.h"

namespace audio_codec {

constexpr int kPcmHalfSamples = kMaxChannels * kSamplesPerFrame;

// The MPEG-1 Layer I and II decoder. The caller supplies the stream to `reader`, calls
// MPA_DecodeFrame until it asks for more, and after each call takes what is in `published`.
struct MpaDecoder {
  MpaBitReader reader;

  // Of the PCM: those of the first frame, and 0 before it. Later frames are mixed to fit.
  int channels;
  int rate;

  // Interleaved PCM that the last call completed: a full half, or the rest at the end of the
  // stream. Empty otherwise, so every sample is here exactly once.
  std::span<const int16_t> published;

  PerChannel<FilterHistory> synthesis;
  std::array<std::array<int16_t, kPcmHalfSamples>, 2> halves;
  int current_half;
  int write_index;
  int64_t skipped_frame_end = -1;  // in bits
};

enum class DecodeResult { Decoded, CrcMismatch, NeedInput, EndOfData };

// Null when memory runs out.
std::unique_ptr<MpaDecoder> MPA_DecoderCreate();

// Decodes the next frame, passing over junk, Layer III and MPEG-2 frames. After a CRC mismatch the
// next call searches on from inside the bad frame.
DecodeResult MPA_DecodeFrame(MpaDecoder& decoder);

}  // namespace audio_codec
