/*
 * Keeps the live bytes between begin_ and end_, and reclaims the used space in front only when the
 * back runs out of room.
 */
#include "stream_tool/stream/byte_buffer.h"

#include <algorithm>

namespace stream_tool {

void CByteBuffer::Append(ByteView bytes) { std::ranges::copy(bytes, Extend(bytes.size()).begin()); }

std::span<uint8_t> CByteBuffer::Extend(size_t count) {
  if (end_ + count > storage_.size()) {
    std::shift_left(storage_.data(), storage_.data() + end_, begin_);
    end_ -= begin_;
    begin_ = 0;
    // Never shrinks, so a buffer in steady use stops allocating.
    storage_.resize(std::max(storage_.size(), end_ + count));
  }
  end_ += count;
  return bytes().last(count);
}

void CByteBuffer::Consume(size_t count) { begin_ += std::min(count, size()); }

}  // namespace stream_tool
