#include "stream_tool/stream/stream_splitter.h"

#include <utility>

namespace stream_tool {
namespace {

constexpr size_t kChunkBytes = 32768;
constexpr int kMostChunksPerStep = 64;

constexpr uint8_t kPrivateStream1 = 0xBD;
constexpr uint8_t kLastAudioStream = 0xDF;

// The first byte of a private stream 1 payload names its sub-stream: 0x80 to 0x87 are AC-3, 0x88
// to 0x8F DTS, 0x90 to 0x97 SDDS and 0xA0 to 0xA7 LPCM.
constexpr uint8_t kFirstSoundSubStream = 0x80;
constexpr uint8_t kLastSoundSubStream = 0xA7;

}  // namespace

CStreamSplitter::CStreamSplitter(os::File& input, os::File& video, bool fill_gaps)
    : reader_(input, kChunkBytes), video_(video, fill_gaps) {}

ErrorCode CStreamSplitter::Step(Progress& progress, ByteView& audio) {
  audio_.Consume(audio_.size());
  for (int i = 0; i < kMostChunksPerStep && audio_.empty() && !reader_.at_end(); ++i) {
    if (const ErrorCode error = reader_.Read(unparsed_, kChunkBytes)) return error;
    if (const ErrorCode error = Parse()) return error;
  }
  progress = {Percent(reader_.position(), reader_.size()), reader_.at_end()};
  audio = audio_.bytes();
  return os::kNoError;
}

// Going from item to item by their lengths keeps payload from being mistaken for start codes.
ErrorCode CStreamSplitter::Parse() {
  while (true) {
    unparsed_.Consume(FindStartCode(unparsed_.bytes(), 0));
    const std::optional<size_t> length = ItemLength(unparsed_.bytes());
    if (!length) return os::kNoError;

    const ByteView item = unparsed_.bytes().first(*length);
    const uint8_t code = unparsed_.bytes()[3];
    if (code == kVideoStream || code == kAudioStream) {
      if (const ErrorCode error = OnPacket(item)) return error;
    } else {
      OnDroppedItem(code, item);
    }
    unparsed_.Consume(*length);
  }
}

ErrorCode CStreamSplitter::OnPacket(ByteView packet) {
  if (kind_ == StreamKind::Unknown) kind_ = KindOfPacket(packet);
  const std::optional<PacketContent> content = ParsePacket(packet);
  if (!content) return os::kNoError;
  if (packet[3] == kVideoStream) {
    if (!sound_starts_.video) sound_starts_.video = content->pts;
    return video_.Write(kind_, *content);
  }
  // The stamp of an audio packet is that of the first frame that begins in it, which is the first
  // that the sound's decoder finds.
  if (!std::exchange(sound_starts_.sound_came, true)) sound_starts_.sound = content->pts;
  if (content->pts) sound_starts_.latest_sound = content->pts;
  audio_.Append(content->payload);
  return os::kNoError;
}

// A stray start code of the video layer is an item of three bytes.
void CStreamSplitter::OnDroppedItem(uint8_t code, ByteView packet) {
  if (code > kAudioStream && code <= kLastAudioStream) dropped_sound_.mpeg = true;
  if (code != kPrivateStream1) return;
  const std::optional<PacketContent> content = ParsePacket(packet);
  if (content && !content->payload.empty() && content->payload[0] >= kFirstSoundSubStream &&
      content->payload[0] <= kLastSoundSubStream) {
    dropped_sound_.not_mpeg = true;
  }
}

}  // namespace stream_tool
