/*
 * Builds each pack in a CBitPacker: BeginPack writes the pack header, BeginPacket opens a packet
 * whose end is fixed beforehand, and stuffing or padding fills the rest. PayloadCapacity and
 * DataPack both go through PutPacketFields, so for the same layout and stamps they agree on the
 * room. Nothing is kept between calls.
 */
#include "stream_tool/stream/video_cd_packs.h"

namespace stream_tool {
namespace {

constexpr int kMuxRate = kVideoCdByteRate / 50;
constexpr uint8_t kStuffing = 0xFF;
constexpr uint8_t kNoTimeStamps = 0x0F;
constexpr size_t kShortestPaddingPacket = 8;

// Takes five bytes. The shifted values still carry higher bits of the time, so PutBits must keep
// just the low ones it is asked for.
void PutTime(CBitPacker& out, int prefix, int64_t ticks) {
  out.PutBits(prefix, 4);
  out.PutBits(ticks >> 30, 3);
  out.PutMarker();
  out.PutBits(ticks >> 15, 15);
  out.PutMarker();
  out.PutBits(ticks, 15);
  out.PutMarker();
}

void PutMuxRate(CBitPacker& out) {
  out.PutMarker();
  out.PutBits(kMuxRate, 22);
  out.PutMarker();
}

void PutBufferSize(CBitPacker& out, int prefix, const StreamLayout& layout) {
  out.PutBits(prefix, 2);
  out.PutBits(layout.buffer_scale, 1);
  out.PutBits(layout.buffer_size, 13);
}

CBitPacker BeginPack(int64_t scr) {
  CBitPacker out;
  out.PutStartCode(kPackStart);
  PutTime(out, 0b0010, scr);
  PutMuxRate(out);
  return out;
}

// `end` is the offset in the pack at which the packet ends.
void BeginPacket(CBitPacker& out, uint8_t id, size_t end) {
  // Counts from behind the prefix, so it must be taken before the start code goes in and moves the
  // size.
  const size_t length = end - out.Bytes().size() - kPacketPrefixBytes;
  out.PutStartCode(id);
  out.PutBits(length, 16);
}

void StuffUpTo(CBitPacker& out, size_t end) { out.Fill(end - out.Bytes().size(), kStuffing); }

void PutPaddingPacket(CBitPacker& out, size_t end) {
  BeginPacket(out, kPaddingStream, end);
  out.PutBits(kNoTimeStamps, 8);
  StuffUpTo(out, end);
}

// Stuffing takes the place of absent time stamps, so that payloads hardly vary in size.
size_t StuffingBytes(const StreamLayout& layout, const TimeStamps& stamps) {
  // With buffer size and stamps, audio fields always take 7 bytes. Video fields take 12 without
  // stamps (9 + 2 + 1) or with both (2 + 5 + 5), and 11 with a pts alone (4 + 2 + 5).
  if (layout.id == kAudioStream) return stamps.pts ? 0 : 4;
  if (!stamps.pts) return 9;
  return stamps.dts ? 0 : 4;
}

void PutPacketFields(CBitPacker& out, const StreamLayout& layout, const TimeStamps& stamps) {
  out.Fill(StuffingBytes(layout, stamps), kStuffing);
  PutBufferSize(out, 0b01, layout);
  if (!stamps.pts) return out.PutBits(kNoTimeStamps, 8);
  PutTime(out, stamps.dts ? 0b0011 : 0b0010, *stamps.pts);
  if (stamps.dts) PutTime(out, 0b0001, *stamps.dts);
}

}  // namespace

size_t PayloadCapacity(const StreamLayout& layout, const TimeStamps& stamps) {
  CBitPacker fields;
  PutPacketFields(fields, layout, stamps);
  return layout.pack_bytes - kMpeg1PackHeaderBytes - kPacketPrefixBytes - fields.Bytes().size();
}

CBitPacker DataPack(int64_t scr, const StreamLayout& layout, const TimeStamps& stamps,
                    ByteView payload) {
  // Wraps around if the payload exceeds the capacity. With 5 bytes missing, 5 stuffing bytes go
  // in; with 100, the data packet ends 100 bytes early and a padding packet follows. So at most 7
  // join the 9 of a video packet without stamps, within MPEG-1's limit of 16.
  const size_t missing = PayloadCapacity(layout, stamps) - payload.size();
  const size_t padding = missing >= kShortestPaddingPacket ? missing : 0;

  CBitPacker out = BeginPack(scr);
  BeginPacket(out, layout.id, layout.pack_bytes - padding);
  out.Fill(missing - padding, kStuffing);
  PutPacketFields(out, layout, stamps);
  out.PutBytes(payload);
  if (padding > 0) {
    BeginPacket(out, kPaddingStream, layout.pack_bytes);
    StuffUpTo(out, layout.pack_bytes);
  }
  return out;
}

CBitPacker HeaderPack(int64_t scr, const StreamLayout& layout) {
  // Prefix 6, mux rate 3, bounds and flags 3, the one stream's entry 3.
  constexpr size_t kSystemHeaderBytes = 15;
  CBitPacker out = BeginPack(scr);
  BeginPacket(out, kSystemHeader, kMpeg1PackHeaderBytes + kSystemHeaderBytes);
  PutMuxRate(out);
  out.PutBits(layout.id == kAudioStream, 6);  // audio_bound
  out.PutBits(0b1111, 4);                     // fixed rate, constrained, audio and video locked
  out.PutMarker();
  out.PutBits(layout.id == kVideoStream, 5);  // video_bound
  out.PutBits(0xFF, 8);                       // reserved
  out.PutBits(layout.id, 8);
  PutBufferSize(out, 0b11, layout);
  PutPaddingPacket(out, layout.pack_bytes);
  return out;
}

CBitPacker PaddingPack(int64_t scr) {
  CBitPacker out = BeginPack(scr);
  PutPaddingPacket(out, kVideoLayout.pack_bytes);
  return out;
}

CBitPacker EndPack(int64_t scr) {
  CBitPacker out = BeginPack(scr);
  // Stops 4 bytes short, so that the end code still fits into a pack of video size.
  PutPaddingPacket(out, kVideoLayout.pack_bytes - kStartCodeBytes);
  out.PutStartCode(kProgramEnd);
  return out;
}

}  // namespace stream_tool
