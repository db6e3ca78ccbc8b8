#include "stream_tool/stream/stream_splitter.h"

#include <algorithm>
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

// Zero bytes stuff a stream up to a start code, but so many say nothing of it.
constexpr size_t kMostZeros = kChunkBytes;

// Whether a start code of the system layer begins at `end`, behind zero bytes at most; nothing
// while the bytes do not tell yet. A video's own start codes do not count: they often stand behind
// its zero stuffing, where a damaged length may end by chance.
std::optional<bool> StartCodeFollows(ByteView bytes, size_t end, bool input_ended) {
  const ByteView rest = bytes.subspan(end);
  const size_t zeros =
      std::ranges::find_if(rest, [](uint8_t byte) { return byte != 0; }) - rest.begin();
  if (zeros == rest.size()) {
    if (input_ended || zeros >= kMostZeros) return true;
    return std::nullopt;
  }
  if (rest[zeros] != 1 || zeros < 2) return false;
  if (zeros + 1 == rest.size()) return input_ended ? std::optional<bool>(false) : std::nullopt;
  return rest[zeros + 1] >= kProgramEnd;
}

// A system header or padding packet never holds a pack header, so one whose length runs over one
// is damaged, whatever stands behind its end: often the video's zero stuffing up to a later pack.
// `bytes` begin with the item, and may hold only part of it.
bool HoldsPackHeader(ByteView bytes) {
  if (bytes[3] != kSystemHeader && bytes[3] != kPaddingStream) return false;
  const size_t length = kPacketPrefixBytes + BigEndian(bytes.subspan(kStartCodeBytes, 2));
  const ByteView extent = bytes.first(std::min(length, bytes.size()));
  for (size_t at = FindStartCode(extent, 0); at + kStartCodeBytes <= extent.size();
       at = FindStartCode(extent, at + 1)) {
    if (extent[at + 3] == kPackStart) return true;
  }
  return false;
}

}  // namespace

CStreamSplitter::CStreamSplitter(os::File& input, os::File& video, bool fill_gaps,
                                 const StreamStart& start)
    : reader_(input, kChunkBytes), before_stream_(start.begin()), video_(video, fill_gaps) {
  if (start.first_sector) sectors_.emplace(*start.first_sector);
}

ErrorCode CStreamSplitter::Step(Progress& progress, ByteView& audio) {
  audio_.Consume(audio_.size());
  for (int i = 0; i < kMostChunksPerStep && audio_.empty() && !reader_.at_end(); ++i) {
    if (const ErrorCode error = ReadChunk()) return error;
    if (const ErrorCode error = Parse()) return error;
  }
  progress = {Percent(reader_.position(), reader_.size()), reader_.at_end()};
  audio = audio_.bytes();
  return os::kNoError;
}

// The stream's bytes are those that the probe walked: a track file's sector frames would end
// packets where they happen to hold a start code.
ErrorCode CStreamSplitter::ReadChunk() {
  if (sectors_) {
    sectors_read_.Consume(sectors_read_.size());
    if (const ErrorCode error = reader_.Read(sectors_read_, kChunkBytes)) return error;
    sectors_->TakePacks(sectors_read_.bytes(), unparsed_);
  } else if (const ErrorCode error = reader_.Read(unparsed_, kChunkBytes)) {
    return error;
  }
  // Until the stream begins, nothing of it has been kept.
  const int64_t passed = std::min<int64_t>(before_stream_, std::ssize(unparsed_.bytes()));
  unparsed_.Consume(passed);
  before_stream_ -= passed;
  return os::kNoError;
}

// Going from item to item by their lengths keeps payload from being mistaken for start codes.
ErrorCode CStreamSplitter::Parse() {
  while (true) {
    unparsed_.Consume(FindStartCode(unparsed_.bytes(), 0));
    const ByteView bytes = unparsed_.bytes();
    if (bytes.size() < kPacketPrefixBytes) return os::kNoError;
    const uint8_t code = bytes[3];
    const bool kept = code == kVideoStream || code == kAudioStream;
    const std::optional<size_t> length = ItemLength(bytes);

    // A dropped item's length is taken only where a start code begins behind it, for a damaged
    // one would pass over what follows; the scan then goes on behind its start code. Pack headers
    // and the video layer's stray start codes have no length field.
    bool trusted = true;
    if (!kept && code >= kSystemHeader) {
      std::optional<bool> follows = false;
      if (!HoldsPackHeader(bytes)) {
        follows = length ? StartCodeFollows(bytes, *length, reader_.at_end()) : std::nullopt;
      }
      if (!follows && !reader_.at_end()) return os::kNoError;
      // One that runs past the end of the input has no start code behind it either.
      trusted = follows.value_or(false);
    }
    if (!trusted) {
      unparsed_.Consume(kStartCodeBytes);
      continue;
    }
    if (!length) return os::kNoError;

    const ByteView item = bytes.first(*length);
    if (kept) {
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
  if (packet[3] == kVideoStream) return video_.Write(kind_, *content);
  // The stamp of an audio packet is that of the first frame that begins in it.
  sound_starts_.sound_came = true;
  if (content->pts && !sound_starts_.sound) {
    sound_starts_.sound = content->pts;
    sound_starts_.sound_at = sound_bytes_;
    sound_starts_.sound_packet = std::ssize(content->payload);
  }
  if (content->pts) sound_starts_.latest_sound = content->pts;
  sound_bytes_ += std::ssize(content->payload);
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
