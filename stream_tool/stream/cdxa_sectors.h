#pragma once

#include <optional>

#include "stream_tool/stream/byte_buffer.h"

namespace stream_tool {

// The packs of a VideoCD's track file, a RIFF file of the form CDXA whose data chunk holds the
// disc's raw sectors of 2352 bytes: 24 bytes of sync, header and subheader, one pack of 2324
// bytes, and 4 bytes of error detection.
class CdxaSectors {
 public:
  // Where the sectors begin, when `file_start`, the first bytes of a file, begin such a file.
  static std::optional<int64_t> FindSectors(ByteView file_start);

  explicit CdxaSectors(int64_t first_sector) : first_sector_(first_sector) {}

  // Appends what `bytes` hold of the packs; they follow on from those of the last call, at the
  // file's start for the first one.
  void TakePacks(ByteView bytes, CByteBuffer& packs);

 private:
  int64_t first_sector_;
  int64_t offset_ = 0;  // of the next byte in the file
};

}  // namespace stream_tool
