#pragma once

#include <optional>

#include "stream_tool/stream/byte_buffer.h"

// The few pieces of MPEG system and video syntax that the stream code shares.
namespace stream_tool {

// Time is counted in ticks of the 90 kHz system clock. Gaps are measured in pictures of 29.97.
constexpr int64_t kTicksPerSecond = 90000;
constexpr int64_t kPicturePeriod = 3003;

// A start code is 00 00 01 and one of these.
constexpr size_t kStartCodeBytes = 4;
constexpr uint8_t kPictureStart = 0x00;
constexpr uint8_t kFirstSliceStart = 0x01;
constexpr uint8_t kLastSliceStart = 0xAF;
constexpr uint8_t kSequenceHeader = 0xB3;
constexpr uint8_t kExtensionStart = 0xB5;
constexpr uint8_t kSequenceEnd = 0xB7;
constexpr uint8_t kGopStart = 0xB8;
constexpr uint8_t kProgramEnd = 0xB9;
constexpr uint8_t kPackStart = 0xBA;
constexpr uint8_t kSystemHeader = 0xBB;
constexpr uint8_t kPaddingStream = 0xBE;
constexpr uint8_t kAudioStream = 0xC0;
constexpr uint8_t kVideoStream = 0xE0;

constexpr size_t kPacketPrefixBytes = 6;  // the start code and the length
constexpr size_t kMpeg1PackHeaderBytes = 12;
constexpr size_t kPictureHeaderBytes = 6;  // as far as the picture's type

enum class StreamKind { Unknown, Mpeg1, Mpeg2 };
enum class PictureType { Intra = 1, Predicted = 2, Bidirectional = 3, DcOnly = 4 };

// The offset of the first start code at or after `from`. Where there is none, or its last byte is
// missing, the result leaves fewer than four bytes, and scanning must resume there once more bytes
// have come.
size_t FindStartCode(ByteView bytes, size_t from);

// Of up to four bytes.
uint32_t BigEndian(ByteView bytes);

inline int TemporalReference(ByteView picture) { return picture[4] << 2 | picture[5] >> 6; }
inline PictureType TypeOf(ByteView picture) { return PictureType{picture[5] >> 3 & 7}; }

// The form of a packet's header, told by the byte behind its length.
StreamKind KindOfPacket(ByteView packet);

// The length of the pack header, packet or other item at the start code that `bytes` begins with;
// nothing while `bytes` does not hold all of it.
std::optional<size_t> ItemLength(ByteView bytes);

struct PacketContent {
  ByteView payload;
  std::optional<uint32_t> pts;  // without its 33rd bit
};

// Nothing when the header runs past the packet.
std::optional<PacketContent> ParsePacket(ByteView packet);

struct PictureRate {
  int64_t pictures, seconds;  // so many pictures in so many seconds
};

// By the code in the low half of a sequence header's eighth byte. Codes not in use are taken for
// NTSC's rate.
PictureRate PictureRateOf(uint8_t rate_byte);

}  // namespace stream_tool
