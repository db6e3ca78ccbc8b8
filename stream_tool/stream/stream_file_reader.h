#pragma once

#include "stream_tool/stream/chunk_io.h"

namespace stream_tool {

// Two independent cursors over one elementary-stream file: one scans ahead for the index, and the
// other copies the same bytes into packets.
class CStreamFileReader {
 public:
  static constexpr size_t kBlockBytes = 16384;

  explicit CStreamFileReader(os::File& file) : copy_(file, kBlockBytes), scan_(file, kBlockBytes) {}

  // Appends up to `count` bytes.
  [[nodiscard]] ErrorCode ReadCopy(CByteBuffer& destination, size_t count) {
    return copy_.Read(destination, count);
  }

  int64_t size() const { return copy_.size(); }
  int64_t bytes_copied() const { return copy_.position(); }
  bool all_copied() const { return copy_.at_end(); }

 protected:
  [[nodiscard]] ErrorCode ReadScan(CByteBuffer& destination) {
    return scan_.Read(destination, kBlockBytes);
  }

  int64_t bytes_scanned() const { return scan_.position(); }

 private:
  CChunkReader copy_;
  CChunkReader scan_;
};

}  // namespace stream_tool
