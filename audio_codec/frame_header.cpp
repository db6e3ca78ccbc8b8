/*
 * Translates between the 32-bit frame header and its fields, and derives from them the frame
 * length and the Layer II allocation table. Parsing also fills in the channel count and sampling
 * rate, which MPA_SelectAllocTable needs before it can set the sub-band limits. Packing ignores
 * these derived fields and works from the mode and the sampling index.
 */
#include "audio_codec/frame_header.h"

#include <algorithm>

namespace audio_codec {
namespace {

constexpr uint32_t kSyncWord = 0xFFF;
constexpr int kForbiddenBitrateIndex = 15;
constexpr int kReservedSamplingIndex = 3;
constexpr int kReservedLayer = 4;

using BitRates = std::array<int, kForbiddenBitrateIndex>;

// In kbit/s, by layer. Layer III and the half rates are only needed to step over such frames.
constexpr BitRates kBitRates[] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
};
constexpr BitRates kHalfRateBitRates[] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};

int Kbps(const MpaFrameHeader& header) {
  // The layer must be 1 to 3 here, as the reserved layer 4 would index past the MPEG-1 table;
  // FrameBytes returns before that. Free format, index 0, yields 0.
  const BitRates& row =
      header.id == 1 ? kBitRates[header.layer - 1] : kHalfRateBitRates[header.layer == 1 ? 0 : 1];
  return row[header.bitrate_index];
}

// Stereo at 192 kbit/s has 96 per channel, which selects table 1 at 44100 Hz but table 0 at 48000
// Hz.
int AllocTableNumber(int rate, int kbps_per_channel) {
  if (kbps_per_channel <= 48) return rate == 32000 ? 3 : 2;
  return rate == 48000 || kbps_per_channel <= 80 ? 0 : 1;
}

}  // namespace

std::optional<MpaFrameHeader> ParseFrameHeader(uint32_t word) {
  int bits_left = kHeaderBits;
  const auto take = [&](int bits) {
    bits_left -= bits;
    return static_cast<int>(word >> bits_left & ((1u << bits) - 1));
  };
  if (take(12) != kSyncWord) return std::nullopt;

  MpaFrameHeader header;
  header.id = take(1);
  header.layer = 4 - take(2);
  header.error_protection = !take(1);
  header.bitrate_index = take(4);
  header.sampling_index = take(2);
  header.padding = take(1);
  header.private_bit = take(1);
  header.mode = static_cast<ChannelMode>(take(2));
  header.mode_extension = take(2);
  header.copyright = take(1);
  header.original = take(1);
  header.emphasis = take(2);
  if (header.bitrate_index == kForbiddenBitrateIndex ||
      header.sampling_index == kReservedSamplingIndex) {
    return std::nullopt;
  }
  header.channels = header.mode == ChannelMode::SingleChannel ? 1 : 2;
  header.rate = kSamplingRates[header.sampling_index] / (header.id == 1 ? 1 : 2);
  return header;
}

uint32_t PackFrameHeader(const MpaFrameHeader& header) {
  uint32_t word = kSyncWord;
  // The mask keeps an oversized value from spilling into the fields before it. The widths below
  // add up to 20 bits, which with the sync word make 32.
  const auto put = [&](int value, int bits) { word = word << bits | (value & ((1 << bits) - 1)); };
  put(header.id, 1);
  put(4 - header.layer, 2);
  put(!header.error_protection, 1);
  put(header.bitrate_index, 4);
  put(header.sampling_index, 2);
  put(header.padding, 1);
  put(header.private_bit, 1);
  put(static_cast<int>(header.mode), 2);
  put(header.mode_extension, 2);
  put(header.copyright, 1);
  put(header.original, 1);
  put(header.emphasis, 2);
  return word;
}

int FrameSamples(const MpaFrameHeader& header) {
  if (header.layer == 1) return kSlotsPerPart * kSubbands;
  return header.layer == 3 && header.id == 0 ? kSamplesPerFrame / 2 : kSamplesPerFrame;
}

int FrameBytes(const MpaFrameHeader& header) {
  if (header.layer == kReservedLayer || header.bitrate_index == 0) return 0;
  const int unit = header.layer == 1 ? 4 : 1;
  const int units = FrameSamples(header) / (8 * unit) * Kbps(header) * 1000 / header.rate;
  return (units + header.padding) * unit;
}

int MPA_BitrateIndex(int layer, int kbps) {
  const BitRates& row = kBitRates[layer - 1];
  const auto found = std::ranges::find(row, kbps);
  return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

void MPA_SelectAllocTable(MpaFrameHeader& header) {
  header.alloc_table = nullptr;
  header.sblimit = kSubbands;
  if (header.layer == 2) {
    header.alloc_table =
        &kAllocTables[AllocTableNumber(header.rate, Kbps(header) / header.channels)];
    header.sblimit = header.alloc_table->sblimit;
  }
  // Mode extensions 0 to 3 put the bound at 4, 8, 12 or 16, but never beyond the coded sub-bands.
  header.jsbound = header.mode == ChannelMode::JointStereo
                       ? std::min(4 * (header.mode_extension + 1), header.sblimit)
                       : header.sblimit;
}

}  // namespace audio_codec
