#pragma once

#include "stream_tool/stream/chunk_io.h"
#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {

// Tells an MPEG-1 system stream from an MPEG-2 program stream by the form of its first packet of
// video stream 0 or audio stream 0.
class CStreamProbe {
 public:
  explicit CStreamProbe(os::File& file);

  // `kind` is Unknown when the whole file holds no such packet.
  [[nodiscard]] ErrorCode Probe(StreamKind& kind);

  // Tells a file that cannot be read at all from one that fails further on.
  bool has_read() const { return has_read_; }

 private:
  StreamKind Scan();

  CChunkReader reader_;
  CByteBuffer unscanned_;
  bool has_read_ = false;
};

}  // namespace stream_tool
