/*
 * Builds synthetic MPEG-1 and MPEG-2 program stream pieces for tests and parses such streams back
 * into packets. The builders return separate byte strings that Joined strings together, and
 * PacketsOf walks the result to recover ids, timestamps and payloads. Both directions share one
 * five-byte timestamp layout, written by SetTimeAt and read by TimeAt.
 */
#include "tests/stream_tool/stream/packets.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace stream_tool {
namespace {

// Each number is narrowed to its low 8 bits, so callers pass shifted values unmasked.
Bytes FromNumbers(std::initializer_list<int64_t> numbers) {
  return {numbers.begin(), numbers.end()};
}

bool IsStartCode(const Bytes& stream, size_t at) {
  return stream[at] == 0 && stream[at + 1] == 0 && stream[at + 2] == 1;
}

FoundPacket ReadPacket(const Bytes& stream, size_t start, size_t end) {
  FoundPacket packet{stream[start + 3], start, 0, {}, 0, {}, {}};
  size_t at = start + 6;
  int stamps;
  // Top bits 10 mark an MPEG-2 header, whose third byte gives the length of the optional fields.
  // Otherwise it is MPEG-1: skip 0xFF stuffing, then an optional two-byte buffer field starting
  // with bits 01.
  if (stream[at] >> 6 == 2) {
    stamps = stream[at + 1] >> 6;
    packet.payload_offset = at + 3 + stream[at + 2];
    at += 3;
  } else {
    while (stream[at] == 0xFF) ++at;
    if (stream[at] >> 6 == 1) at += 2;
    stamps = stream[at] >> 4;
    packet.payload_offset = at + (stamps == 3 ? 10 : stamps == 2 ? 5 : 1);
  }
  if (stamps >= 2) packet.pts = TimeAt(stream, packet.pts_offset = at);
  if (stamps == 3) packet.dts = TimeAt(stream, at + 5);
  packet.payload.assign(stream.begin() + packet.payload_offset, stream.begin() + end);
  return packet;
}

}  // namespace

Bytes Joined(const std::vector<Bytes>& pieces) {
  Bytes all;
  for (const Bytes& piece : pieces) std::ranges::copy(piece, std::back_inserter(all));
  return all;
}

Bytes SequenceHeader(int width, int height) {
  // Two 12-bit sizes share the middle byte: 720x576 gives 0x2D, 0x02, 0x40.
  return FromNumbers(
      {0, 0, 1, 0xB3, width >> 4, width << 4 | height >> 8, height, 0x14, 0xFF, 0xFF, 0xE0, 0xA0});
}

Bytes GopHeader(int minutes, int seconds, int pictures) {
  // Minutes, seconds and pictures have six bits each; 64 or more would spill into the neighbouring
  // field.
  const int64_t bits = 0x80080040 | minutes << 20 | seconds << 13 | pictures << 7;
  return FromNumbers({0, 0, 1, 0xB8, bits >> 24, bits >> 16, bits >> 8, bits});
}

// The size includes the six header bytes, so it must be at least 6.
Bytes Picture(int temporal_reference, PictureType type, size_t size) {
  const Bytes header = FromNumbers(
      {0, 0, 1, 0, temporal_reference >> 2, temporal_reference << 6 | static_cast<int>(type) << 3});
  return Joined({header, Bytes(size - header.size(), 0x77)});
}

Bytes Packet(StreamKind kind, uint8_t id, const Bytes& payload, std::optional<int64_t> pts) {
  Bytes header = kind == StreamKind::Mpeg2 ? FromNumbers({0x80, pts ? 0x80 : 0, pts ? 5 : 0})
                 : pts                     ? Bytes{0xFF, 0x60, 0x2E}
                                           : Bytes{0x0F};
  if (pts) {
    // SetTimeAt keeps the upper nibble, so the 0x20 fill leaves the 2 that marks a lone PTS.
    header = Joined({header, Bytes(5, 0x20)});
    SetTimeAt(header, 3, *pts);
  }
  const int64_t length = std::ssize(header) + std::ssize(payload);
  return Joined({FromNumbers({0, 0, 1, id, length >> 8, length}), header, payload});
}

Bytes PackHeader(StreamKind kind, int stuffing) {
  if (kind == StreamKind::Mpeg1) return FromNumbers({0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1});
  return Joined({FromNumbers({0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xC3, 0xF8 | stuffing}),
                 Bytes(stuffing, 0xFF)});
}

std::vector<FoundPacket> PacketsOf(const Bytes& stream) {
  std::vector<FoundPacket> packets;
  for (size_t at = 0; at + 6 <= stream.size();) {
    // Codes below 0xBB carry no length here, so the scan moves on bytewise.
    if (!IsStartCode(stream, at) || stream[at + 3] < 0xBB) {
      ++at;
      continue;
    }
    const size_t end = at + 6 + (stream[at + 4] << 8 | stream[at + 5]);
    if (stream[at + 3] >= 0xC0) packets.push_back(ReadPacket(stream, at, end));
    // Jumping past the payload keeps start codes inside it from being taken for packets.
    at = end;
  }
  return packets;
}

Bytes PayloadOf(const Bytes& stream, uint8_t id) {
  std::vector<Bytes> pieces;
  for (const FoundPacket& packet : PacketsOf(stream)) {
    if (packet.id == id) pieces.push_back(packet.payload);
  }
  return Joined(pieces);
}

int64_t TimeAt(const Bytes& stream, size_t offset) {
  const uint8_t* p = &stream[offset];
  // The 33 bits are split 3, 15 and 15, each group followed by a marker bit.
  return int64_t{p[0] >> 1 & 7} << 30 | p[1] << 22 | p[2] >> 1 << 15 | p[3] << 7 | p[4] >> 1;
}

void SetTimeAt(Bytes& stream, size_t offset, int64_t ticks) {
  // With a first byte of 0x20, 90000 ticks become 21 00 05 BF 21.
  const Bytes field = FromNumbers({(stream[offset] & 0xF0) | (ticks >> 29 & 0xE) | 1, ticks >> 22,
                                   ticks >> 14 | 1, ticks >> 7, ticks << 1 | 1});
  std::ranges::copy(field, stream.begin() + offset);
}

// Unlike PacketsOf, this also finds codes inside payloads.
std::vector<size_t> OffsetsOf(const Bytes& stream, uint8_t start_code) {
  std::vector<size_t> offsets;
  for (size_t at = 0; at + 4 <= stream.size(); ++at) {
    if (IsStartCode(stream, at) && stream[at + 3] == start_code) offsets.push_back(at);
  }
  return offsets;
}

os::File FileWith(const std::string& name, const Bytes& content) {
  os::File file;
  EXPECT_EQ(file.Open(test::WriteBytes(test::TempPath(name), content), os::File::Mode::Update), 0);
  return file;
}

}  // namespace stream_tool
