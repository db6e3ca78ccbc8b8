/*
 * Finds start codes in MPEG-1 and MPEG-2 streams, measures the items that they begin, and splits
 * packets into payload and time stamp. FindStartCode gives the place of an item, ItemLength its
 * size, and ParsePacket takes the whole packet from its start code on. No state is kept, and a
 * packet or item cut short gives nothing.
 */
#include "stream_tool/stream/mpeg_syntax.h"

#include <algorithm>
#include <cstring>

namespace stream_tool {
namespace {

constexpr size_t kPrefixBytes = kStartCodeBytes - 1;
constexpr size_t kMpeg2PackHeaderBytes = 14;
constexpr size_t kMpeg2PacketHeaderBytes = 9;
constexpr size_t kTimeStampBytes = 5;

// The stamp lies in pieces of 3, 15 and 15 bits, each with a marker bit behind it that the shifts
// to the right drop. The 33rd bit is pushed out at the top. Bytes 21 00 05 BF 21 give 2 << 15 plus
// 24464, which is 90000.
uint32_t TimeStamp(ByteView field) {
  return uint32_t{field[0]} >> 1 << 30 | BigEndian(field.subspan(1, 2)) >> 1 << 15 |
         BigEndian(field.subspan(3, 2)) >> 1;
}

// `fields` are the header bytes from where a time stamp would stand.
std::optional<PacketContent> SplitAt(ByteView packet, size_t fields, size_t field_bytes,
                                     bool has_pts) {
  if (fields + field_bytes > packet.size()) return std::nullopt;
  PacketContent content{packet.subspan(fields + field_bytes), std::nullopt};
  // A header too short for a stamp gives none, as its bytes would be taken from the payload.
  if (has_pts && field_bytes >= kTimeStampBytes) content.pts = TimeStamp(packet.subspan(fields));
  return content;
}

std::optional<PacketContent> ParseMpeg1Packet(ByteView packet) {
  size_t at = kPacketPrefixBytes;
  while (at < packet.size() && packet[at] == 0xFF) ++at;
  const bool has_buffer_size = at < packet.size() && packet[at] >> 6 == 0b01;
  if (has_buffer_size) at += 2;
  // The skip over the buffer size may have passed the end.
  if (at >= packet.size()) return std::nullopt;

  switch (packet[at] >> 4) {
    case 0b0010:
      return SplitAt(packet, at, kTimeStampBytes, true);
    case 0b0011:
      // A decoding stamp follows the presentation stamp; it is skipped with the header and not
      // read.
      return SplitAt(packet, at, 2 * kTimeStampBytes, true);
    default:
      return SplitAt(packet, at, 1, false);
  }
}

}  // namespace

size_t FindStartCode(ByteView bytes, size_t from) {
  // `one` is where the 1 of a prefix 0, 0, 1 may stand, so that both zeros lie at `from` or later.
  for (size_t one = from + 2; one < bytes.size(); ++one) {
    const void* found = std::memchr(&bytes[one], 1, bytes.size() - one);
    if (!found) break;
    one = static_cast<const uint8_t*>(found) - bytes.data();
    if (bytes[one - 1] == 0 && bytes[one - 2] == 0) return one - 2;
  }
  // The last two bytes may begin a prefix that the next bytes complete, so a search can resume
  // there: with 10 bytes and `from` 0, at 8.
  return std::max(from, bytes.size() - std::min(bytes.size(), kPrefixBytes - 1));
}

uint32_t BigEndian(ByteView bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

StreamKind KindOfPacket(ByteView packet) {
  if (packet.size() <= kPacketPrefixBytes) return StreamKind::Unknown;
  return packet[kPacketPrefixBytes] >> 6 == 0b10 ? StreamKind::Mpeg2 : StreamKind::Mpeg1;
}

std::optional<size_t> ItemLength(ByteView bytes) {
  if (bytes.size() < kPacketPrefixBytes) return std::nullopt;
  // A stray start code of the video layer has no length; its last byte may begin the next one.
  size_t length = kPrefixBytes;
  if (bytes[3] == kPackStart) {
    // The stuffing of an MPEG-2 pack is left to the search for the next start code.
    length = bytes[4] >> 6 == 0b01 ? kMpeg2PackHeaderBytes : kMpeg1PackHeaderBytes;
  } else if (bytes[3] >= kSystemHeader) {
    // The length field counts only what comes behind it: 2028 there makes an item of 2034 bytes.
    length = kPacketPrefixBytes + BigEndian(bytes.subspan(kStartCodeBytes, 2));
  }
  if (length > bytes.size()) return std::nullopt;
  return length;
}

std::optional<PacketContent> ParsePacket(ByteView packet) {
  if (KindOfPacket(packet) != StreamKind::Mpeg2) return ParseMpeg1Packet(packet);
  if (packet.size() < kMpeg2PacketHeaderBytes) return std::nullopt;
  // Byte 8 tells how many header bytes follow it, stuffing included, so the payload begins behind
  // them all.
  return SplitAt(packet, kMpeg2PacketHeaderBytes, packet[8], packet[7] >> 6 != 0);
}

PictureRate PictureRateOf(uint8_t rate_byte) {
  constexpr PictureRate kNtscRate = {30000, 1001};
  constexpr PictureRate kRates[] = {kNtscRate, {24000, 1001}, {24, 1},       {25, 1}, {30000, 1001},
                                    {30, 1},   {50, 1},       {60000, 1001}, {60, 1}};
  // Only the low four bits are the code: 0x13 gives 3, which is 25 pictures a second. Code 0 and
  // those past the table give the NTSC rate, so the result can be divided by.
  const int code = rate_byte & 0x0F;
  return code < std::ssize(kRates) ? kRates[code] : kNtscRate;
}

}  // namespace stream_tool
