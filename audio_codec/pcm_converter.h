#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "audio_codec/resampler.h"

namespace audio_codec {

// For 8-bit samples LittleEndian means unsigned, as in WAV files, and any other value signed.
enum class ByteOrder { LittleEndian = 1, BigEndian = 2 };

struct PcmFormat {
  int rate;
  int bits;      // 8 or 16
  int channels;  // 1 or 2
  ByteOrder byte_order;

  size_t FrameBytes() const { return static_cast<size_t>(bits / 8) * channels; }
};

// Input frames outside the range change their format but not their rate.
struct FrameRange {
  uint64_t start = 0;
  std::optional<uint64_t> length;  // nothing: to the end of the stream
};

// Converts blocks of PCM between sample sizes, byte orders, channel counts and sampling rates.
struct FltConverter {
  PcmFormat input;
  PcmFormat output;
  FrameRange range;
  Resampler resampler;
  std::vector<int16_t> unpacked;
  std::vector<int16_t> resampled;
};

// Null when memory runs out or a format is refused. Blocks of up to `max_frames` frames are then
// converted without allocating.
std::unique_ptr<FltConverter> FLT_Init(const PcmFormat& input, const PcmFormat& output,
                                       FrameRange range, size_t max_frames);

// The most bytes that a block of so many input frames inside the range can become.
size_t FLT_GetOutputSize(const FltConverter& converter, size_t frames);

// Converts the block whose first frame has the index `position`, and returns the number of frames
// written, or nothing when `output` is too small. `step` replaces input rate / output rate.
std::optional<size_t> FLT_Process(FltConverter& converter, std::span<const std::byte> input,
                                  uint64_t position, std::span<std::byte> output,
                                  std::optional<double> step = std::nullopt);

// Forgets the blocks converted so far.
void FLT_ResetResampler(FltConverter& converter);

}  // namespace audio_codec
