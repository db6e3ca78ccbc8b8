#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/os/record.h"

namespace stream_tool {

using os::ByteView;

// Bytes that are added at the back and used up from the front. Any change invalidates `bytes()`.
class CByteBuffer {
 public:
  void Append(ByteView bytes);

  // Adds `count` bytes for the caller to fill.
  std::span<uint8_t> Extend(size_t count);

  // Drops bytes from the front; at most all of them.
  void Consume(size_t count);

  std::span<uint8_t> bytes() { return std::span(storage_).subspan(begin_, size()); }
  size_t size() const { return end_ - begin_; }
  bool empty() const { return begin_ == end_; }

 private:
  std::vector<uint8_t> storage_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace stream_tool
