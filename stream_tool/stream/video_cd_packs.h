#pragma once

#include "stream_tool/stream/bit_packer.h"
#include "stream_tool/stream/mpeg_syntax.h"

// The packs of an MPEG-1 system stream (ISO/IEC 11172-1) with the sizes and rates of VideoCD. Each
// carries one packet. `scr` is the system clock at the pack, in ticks.
namespace stream_tool {

constexpr int kVideoCdByteRate = 176400;

// How one of the two streams travels.
struct StreamLayout {
  uint8_t id;
  size_t pack_bytes;
  size_t longest_header;  // of a packet, with all the time stamps it can have
  int buffer_scale;       // the decoder's buffer, in units of 128 (0) or 1024 (1) bytes
  int buffer_size;

  constexpr int64_t BufferBytes() const { return buffer_size * (buffer_scale ? 1024 : 128); }
  constexpr int64_t PayloadEstimate() const {
    return static_cast<int64_t>(pack_bytes - kMpeg1PackHeaderBytes - longest_header);
  }
};

constexpr StreamLayout kVideoLayout = {kVideoStream, 2324, 18, 1, 46};
constexpr StreamLayout kAudioLayout = {kAudioStream, 2304, 13, 0, 32};

struct TimeStamps {
  std::optional<int64_t> pts;
  std::optional<int64_t> dts;
};

size_t PayloadCapacity(const StreamLayout& layout, const TimeStamps& stamps);

// A payload below the capacity is made up for with stuffing or a padding packet.
CBitPacker DataPack(int64_t scr, const StreamLayout& layout, const TimeStamps& stamps,
                    ByteView payload);

// Announces one stream with a system header.
CBitPacker HeaderPack(int64_t scr, const StreamLayout& layout);
CBitPacker PaddingPack(int64_t scr);
CBitPacker EndPack(int64_t scr);

}  // namespace stream_tool
