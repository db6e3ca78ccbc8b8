/*
 * Encodes interleaved PCM into Layer II frames. MPA_EncoderCreate checks the settings and opens
 * the file, MPA_Encode splits samples by channel into frame_samples, and each full buffer makes
 * EncodeFrame filter, allocate bits and write. The header set up at creation serves every frame,
 * with only its padding chosen anew. Samples still buffered are written only if the last
 * MPA_Encode call passes `end`, so that must come before MPA_EncoderClose.
 */
#include "audio_codec/encoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio_codec/bit_allocation.h"
#include "audio_codec/frame_writer.h"
#include "audio_codec/scale_factors.h"
#include "audio_codec/try_make.h"

namespace audio_codec {
namespace {

constexpr MpaEncoderOptions kDefaultOptions = {.error_protection = true};

Result SetUpHeader(MpaFrameHeader& header, int rate, int kbps, int channels,
                   const MpaEncoderOptions& options) {
  const auto known_rate = std::ranges::find(kSamplingRates, rate);
  if (known_rate == kSamplingRates.end()) return Result::UnsupportedRate;
  header.sampling_index = static_cast<int>(known_rate - kSamplingRates.begin());
  header.rate = rate;

  // Index 0 is the free format, whose frames have no length to fill.
  header.bitrate_index = MPA_BitrateIndex(header.layer, kbps);
  if (header.bitrate_index <= 0) return Result::UnsupportedBitRate;

  header.mode = channels == 1 ? ChannelMode::SingleChannel : ChannelMode::Stereo;
  header.channels = channels == 1 ? 1 : 2;
  header.emphasis = options.emphasis;
  header.copyright = options.copyright;
  header.original = options.original;
  header.error_protection = options.error_protection;
  // Comes last because the Layer II table depends on the sampling rate and the bit rate per
  // channel.
  MPA_SelectAllocTable(header);
  return Result::Ok;
}

Result SetUp(MpaEncoder& encoder, const std::string& path, int kbps) {
  const int rate = encoder.header.rate;
  std::printf("convert start[%.1fkHz:%dkbps]\n", rate / 1000.0, kbps);
  if (!MPA_OpenBitWriter(encoder.writer, path)) return Result::CannotOpenOutput;

  // At 192 kbit/s and 44100 Hz a frame needs 626.94 bytes, so the fraction is about 0.94; at 48000
  // Hz it is exactly 576 and no frame is padded.
  encoder.fractional_slots = std::fmod(kbps / 8.0 * kSamplesPerFrame / (rate / 1000.0), 1);
  encoder.slot_lag = -encoder.fractional_slots;
  encoder.psycho = MPA_PsychoInit(encoder.header);
  return encoder.psycho ? Result::Ok : Result::NoMemory;
}

bool NextFrameIsPadded(MpaEncoder& encoder) {
  // slot_lag sums the bytes added by padding less the fraction each frame owes, which holds the
  // average length at the bit rate. With 0.94 it starts at -0.94, below the limit of -0.06, so the
  // first frame is padded and the lag rises to -0.88.
  const bool padded = encoder.slot_lag <= encoder.fractional_slots - 1;
  encoder.slot_lag += padded - encoder.fractional_slots;
  return padded;
}

void EncodeFrame(MpaEncoder& encoder) {
  MpaFrameHeader& header = encoder.header;
  // Must precede the allocation, which takes its bit budget from the padded frame length.
  header.padding = NextFrameIsPadded(encoder);

  PerChannel<SubbandSamples> samples;
  PerChannel<PerSubband<float>> smr;
  SideInfo side_info;
  for (int channel = 0; channel < header.channels; ++channel) {
    ChannelPcm& pcm = encoder.frame_samples[channel];
    std::fill(pcm.begin() + encoder.buffered_frames, pcm.end(), 0);
    MPA_AnalysisFilter(encoder.analysis[channel], pcm, samples[channel]);
    smr[channel] = MPA_PsychoAnalyze(pcm, channel, *encoder.psycho);
    for (int subband = 0; subband < header.sblimit; ++subband) {
      MPA_ScaleFactors(samples[channel][subband], side_info[subband][channel]);
      // The allocation needs this choice, as it decides how many scale factors each sub-band pays
      // for.
      MPA_ChooseScfsi(side_info[subband][channel]);
    }
  }
  const int spare_bits = MPA_BitAllocation(header, smr, side_info);

  MPA_WriteHeader(encoder.writer, header, side_info);
  MPA_WriteAllocation(encoder.writer, header, side_info);
  MPA_WriteScaleFactors(encoder.writer, header, side_info);
  MPA_WriteSamples(encoder.writer, header, side_info, samples);
  MPA_WriteZeroBits(encoder.writer, spare_bits);
  encoder.buffered_frames = 0;
}

}  // namespace

std::unique_ptr<MpaEncoder> MPA_EncoderCreate(Result& error, const std::string& path, int rate,
                                              int kbps, int channels,
                                              const MpaEncoderOptions* options) {
  auto encoder = TryMake<MpaEncoder>();
  error = encoder ? SetUpHeader(encoder->header, rate, kbps, channels,
                                options ? *options : kDefaultOptions)
                  : Result::NoMemory;
  // Settings are checked before the file is opened, so an unsupported rate or bit rate creates no
  // file.
  if (error == Result::Ok) error = SetUp(*encoder, path, kbps);
  return error == Result::Ok ? std::move(encoder) : nullptr;
}

Result MPA_Encode(MpaEncoder& encoder, std::span<const int16_t> samples, bool end) {
  const size_t channels = encoder.header.channels;
  while (samples.size() >= channels) {
    // With 1000 of 1152 frames buffered and 500 arriving, 152 complete a frame and 348 begin the
    // next.
    const size_t count =
        std::min<size_t>(samples.size() / channels, kSamplesPerFrame - encoder.buffered_frames);
    for (size_t channel = 0; channel < channels; ++channel) {
      int16_t* out = &encoder.frame_samples[channel][encoder.buffered_frames];
      for (size_t i = 0; i < count; ++i) out[i] = samples[i * channels + channel];
    }
    samples = samples.subspan(count * channels);
    encoder.buffered_frames += static_cast<int>(count);
    if (encoder.buffered_frames == kSamplesPerFrame) EncodeFrame(encoder);
  }
  if (end && encoder.buffered_frames > 0) EncodeFrame(encoder);
  // Bytes still in the writer's buffer may fail only at the close.
  return encoder.writer.file.failed() ? Result::WriteFailed : Result::Ok;
}

Result MPA_EncoderClose(std::unique_ptr<MpaEncoder> encoder) {
  return MPA_CloseBitWriter(encoder->writer) ? Result::Ok : Result::WriteFailed;
}

}  // namespace audio_codec
