#pragma once

#include <cstdint>

#include "audio_codec/tables.h"

// The polyphase filter banks between PCM and the 32 sub-bands. Each call handles one frame of one
// channel; frames must come in order.
namespace audio_codec {

// A filter bank's memory of one channel, zero at first: 32 rows that run along time, each with the
// slots that the window still reaches in front of those of the current frame.
using FilterHistory = PerSubband<std::array<float, kWindowSlots - 1 + kSlotsPerFrame>>;

using ChannelPcm = std::array<int16_t, kSamplesPerFrame>;

// Layer I: the first twelve slots become 384 samples, truncated toward zero.
void MPA_SynthesizeGranule(FilterHistory& history, const SubbandSamples& samples, ChannelPcm& pcm);

// Layer II: all slots become 1152 samples, rounded.
void MPA_SynthesizeFrame(FilterHistory& history, const SubbandSamples& samples, ChannelPcm& pcm);

void MPA_AnalysisFilter(FilterHistory& history, const ChannelPcm& pcm, SubbandSamples& samples);

}  // namespace audio_codec
