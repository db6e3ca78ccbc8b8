#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "stream_tool/stream/mpeg_syntax.h"
#include "tests/support/files.h"

// Hand-made streams, and a reader of program streams that shares nothing with the one under test.
namespace stream_tool {

using test::Bytes;

Bytes Joined(const std::vector<Bytes>& pieces);

Bytes SequenceHeader(int width, int height);
Bytes GopHeader(int minutes = 0, int seconds = 0, int pictures = 0);
Bytes Picture(int temporal_reference, PictureType type = PictureType::Predicted, size_t size = 20);
Bytes Packet(StreamKind kind, uint8_t id, const Bytes& payload, std::optional<int64_t> pts = {});
Bytes PackHeader(StreamKind kind, int stuffing = 0);

struct FoundPacket {
  uint8_t id;
  size_t offset;
  size_t payload_offset;
  Bytes payload;
  size_t pts_offset = 0;
  std::optional<int64_t> pts, dts;
};

// The audio and video packets.
std::vector<FoundPacket> PacketsOf(const Bytes& stream);
Bytes PayloadOf(const Bytes& stream, uint8_t id);

int64_t TimeAt(const Bytes& stream, size_t offset);
void SetTimeAt(Bytes& stream, size_t offset, int64_t ticks);

std::vector<size_t> OffsetsOf(const Bytes& stream, uint8_t start_code);

// A file of the sandbox with this content, open for reading and writing.
os::File FileWith(const std::string& name, const Bytes& content);

}  // namespace stream_tool
