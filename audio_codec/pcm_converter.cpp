/*
 * Turns one block of PCM at a time into another format. FLT_Process unpacks to 16-bit samples in
 * host order, matches the channel count, resamples the part inside the range and packs the result,
 * so the middle steps deal with a single sample type. The two vectors are scratch space refilled
 * by each block, while the resampler carries a frame and its position from one block to the next.
 * FLT_ResetResampler, which FLT_Init also uses, clears that state and tells the resampler where
 * the range ends.
 */
#include "audio_codec/pcm_converter.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "audio_codec/tables.h"

namespace audio_codec {
namespace {

bool IsSupported(const PcmFormat& format) {
  if (format.bits == 16 && format.byte_order != ByteOrder::LittleEndian &&
      format.byte_order != ByteOrder::BigEndian) {
    std::fprintf(stderr, "not supported PCM in isBE[%d]\n", static_cast<int>(format.byte_order));
    return false;
  }
  return format.rate > 0 && (format.bits == 8 || format.bits == 16) &&
         (format.channels == 1 || format.channels == 2);
}

// Between the host's byte order and the format's, in either direction.
void MatchByteOrder(const PcmFormat& format, std::span<int16_t> samples) {
  // Nothing to do when both are big-endian or both are not; otherwise the rotation by 8 swaps the
  // bytes, 0x1234 becoming 0x3412.
  if ((format.byte_order == ByteOrder::BigEndian) == (std::endian::native == std::endian::big)) {
    return;
  }
  for (int16_t& sample : samples) {
    sample = static_cast<int16_t>(std::rotl(static_cast<uint16_t>(sample), 8));
  }
}

std::byte SignFlip(const PcmFormat& format) {
  return format.byte_order == ByteOrder::LittleEndian ? std::byte{0x80} : std::byte{0};
}

void Unpack(const PcmFormat& format, std::span<const std::byte> bytes,
            std::vector<int16_t>& samples) {
  // The division drops an incomplete frame at the end: 7 bytes of 16-bit stereo give 1 frame, so 2
  // samples.
  samples.resize(bytes.size() / format.FrameBytes() * format.channels);
  if (format.bits == 8) {
    for (size_t i = 0; i < samples.size(); ++i) {
      // An unsigned 0xFF flips to 0x7F, which is 127 and becomes 32512; the unsigned middle, 0x80,
      // becomes 0.
      samples[i] = static_cast<int16_t>(std::to_integer<int8_t>(bytes[i] ^ SignFlip(format)) * 256);
    }
  } else {
    std::copy_n(bytes.data(), samples.size() * 2,
                std::as_writable_bytes(std::span(samples)).data());
    MatchByteOrder(format, samples);
  }
}

void Pack(const PcmFormat& format, std::span<int16_t> samples, std::span<std::byte> bytes) {
  if (format.bits == 8) {
    for (size_t i = 0; i < samples.size(); ++i) {
      bytes[i] = static_cast<std::byte>(samples[i] >> 8) ^ SignFlip(format);
    }
  } else {
    MatchByteOrder(format, samples);
    std::copy_n(std::as_bytes(samples).data(), samples.size_bytes(), bytes.data());
  }
}

void MatchChannels(int from, int to, std::vector<int16_t>& samples) {
  if (from > to) {
    for (size_t i = 0; i < samples.size() / 2; ++i) {
      samples[i] = static_cast<int16_t>((samples[2 * i] + samples[2 * i + 1]) / 2);
    }
    samples.resize(samples.size() / 2);
  } else if (from < to) {
    samples.resize(samples.size() * 2);
    // Runs from the back because a source sits at or before its target: 5, 9 becomes 5, 5, 9, 9,
    // while a forward pass would overwrite the 9 before reading it.
    for (size_t i = samples.size(); i-- > 0;) samples[i] = samples[i / 2];
  }
}

void ResampleRange(FltConverter& converter, uint64_t position, double step) {
  const std::span<const int16_t> samples = converter.unpacked;
  const size_t channels = converter.output.channels;
  const auto place_of = [&](uint64_t frame) {
    // Clamping turns a range that misses the block into an empty one at its edge, which
    // FLT_Resample ignores. With a block of 500 frames at 1000 and a range of 100 frames from
    // 1200, 200 frames are copied, 100 resampled and 200 copied.
    const uint64_t within = std::clamp(frame, position, position + samples.size() / channels);
    return samples.begin() + static_cast<ptrdiff_t>((within - position) * channels);
  };
  const FrameRange& range = converter.range;
  const auto begin = place_of(range.start);
  const auto end = range.length ? place_of(range.start + *range.length) : samples.end();

  std::vector<int16_t>& output = converter.resampled;
  output.assign(samples.begin(), begin);
  FLT_Resample(converter.resampler, {begin, end}, std::max(position, range.start), step, output);
  output.insert(output.end(), end, samples.end());
}

}  // namespace

std::unique_ptr<FltConverter> FLT_Init(const PcmFormat& input, const PcmFormat& output,
                                       FrameRange range, size_t max_frames) try {
  if (!IsSupported(input) || !IsSupported(output)) return nullptr;
  auto converter = std::make_unique<FltConverter>();
  converter->input = input;
  converter->output = output;
  converter->range = range;
  converter->unpacked.reserve(max_frames * kMaxChannels);
  converter->resampled.reserve((max_frames * output.rate / input.rate + 2) * kMaxChannels);
  FLT_ResetResampler(*converter);
  return converter;
} catch (const std::bad_alloc&) {
  return nullptr;
}

size_t FLT_GetOutputSize(const FltConverter& converter, size_t frames) {
  // At equal rates the last block of a range can yield one frame more than it took, since it
  // brings out the frame held back before it and also its own final one: 1152 frames can become
  // 1153.
  return (frames * converter.output.rate / converter.input.rate + 1) *
         converter.output.FrameBytes();
}

std::optional<size_t> FLT_Process(FltConverter& converter, std::span<const std::byte> input,
                                  uint64_t position, std::span<std::byte> output,
                                  std::optional<double> step) {
  Unpack(converter.input, input, converter.unpacked);
  MatchChannels(converter.input.channels, converter.output.channels, converter.unpacked);
  ResampleRange(converter, position,
                step.value_or(static_cast<double>(converter.input.rate) / converter.output.rate));

  const size_t frames = converter.resampled.size() / converter.output.channels;
  if (frames * converter.output.FrameBytes() > output.size()) return std::nullopt;
  Pack(converter.output, converter.resampled, output);
  return frames;
}

void FLT_ResetResampler(FltConverter& converter) {
  const FrameRange& range = converter.range;
  converter.resampler = {};
  converter.resampler.channels = converter.output.channels;
  // The index is inclusive: a range of 500 frames from 1000 ends at 1499.
  if (range.length) converter.resampler.end_index = range.start + *range.length - 1;
}

}  // namespace audio_codec
