#pragma once

#include <memory>

#include "audio_codec/fft.h"
#include "audio_codec/filter_bank.h"
#include "audio_codec/frame_header.h"
#include "audio_codec/psycho_tables.h"

namespace audio_codec {

// Psychoacoustic model 2 of ISO/IEC 11172-3: how far the signal of each sub-band lies above what
// it masks. It predicts each block from the two before it, so frames must come in order.
struct PsychoModel {
  // Phases are kept as unit vectors, which makes predicting them a matter of multiplication.
  struct Spectrum {
    PerLine<float> magnitude, cosine, sine;
  };
  struct Channel {
    std::array<int16_t, 1056> samples;
    Spectrum last, before_last;
  };

  PsychoTables tables;
  FftTables fft;
  PerChannel<Channel> channels;
};

// Null when memory runs out.
std::unique_ptr<PsychoModel> MPA_PsychoInit(const MpaFrameHeader& header);

// The signal-to-mask ratios of one channel's frame in dB; minus infinity for silence.
PerSubband<float> MPA_PsychoAnalyze(const ChannelPcm& pcm, int channel, PsychoModel& model);

}  // namespace audio_codec
