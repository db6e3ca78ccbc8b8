#include "stream_tool/stream/stream_probe.h"

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 32768;
constexpr size_t kPieceBytes = 16384;

}  // namespace

CStreamProbe::CStreamProbe(os::File& file) : reader_(file, kBlockBytes) {}

ErrorCode CStreamProbe::Probe(StreamKind& kind) {
  kind = StreamKind::Unknown;
  while (kind == StreamKind::Unknown && !reader_.at_end()) {
    if (const ErrorCode error = reader_.Read(unscanned_, kPieceBytes)) return error;
    has_read_ = true;
    kind = Scan();
  }
  return os::kNoError;
}

StreamKind CStreamProbe::Scan() {
  const ByteView bytes = unscanned_.bytes();
  size_t at = 0;
  for (; (at = FindStartCode(bytes, at)) + kPacketPrefixBytes < bytes.size(); ++at) {
    const uint8_t code = bytes[at + 3];
    if (code == kVideoStream || code == kAudioStream) return KindOfPacket(bytes.subspan(at));
  }
  unscanned_.Consume(at);
  return StreamKind::Unknown;
}

}  // namespace stream_tool
