#pragma once

#include <cstdint>
#include <optional>

#include "audio_codec/tables.h"

namespace audio_codec {

constexpr int kHeaderBits = 32;
constexpr int kCrcBits = 16;

enum class ChannelMode { Stereo, JointStereo, DualChannel, SingleChannel };

struct MpaFrameHeader {
  int id = 1;     // 0 marks the half sampling rates of MPEG-2
  int layer = 2;  // 4 stands for the reserved layer code
  bool error_protection = false;
  int bitrate_index = 0;
  int sampling_index = 0;
  bool padding = false;
  bool private_bit = false;
  ChannelMode mode = ChannelMode::Stereo;
  int mode_extension = 0;
  bool copyright = false;
  bool original = false;
  int emphasis = 0;

  int channels = 0;
  int rate = 0;

  // Set by MPA_SelectAllocTable.
  const AllocTable* alloc_table = nullptr;  // Layer II only
  int sblimit = 0;                          // the number of coded sub-bands
  int jsbound = 0;                          // the first sub-band whose samples the channels share

  // How many channels have an allocation field and samples of their own in a sub-band.
  int CodedChannels(int subband) const { return subband < jsbound ? channels : 1; }
};

// The header in four stream bytes; nothing without the sync word, or with the reserved sampling
// index or the forbidden bit-rate index.
std::optional<MpaFrameHeader> ParseFrameHeader(uint32_t word);
uint32_t PackFrameHeader(const MpaFrameHeader& header);

// The length of the frame with its header; 0 in free format and for the reserved layer.
int FrameBytes(const MpaFrameHeader& header);
int FrameSamples(const MpaFrameHeader& header);

// The index of a bit rate in the MPEG-1 table of a layer, or -1.
int MPA_BitrateIndex(int layer, int kbps);

void MPA_SelectAllocTable(MpaFrameHeader& header);

}  // namespace audio_codec
