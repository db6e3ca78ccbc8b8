#pragma once

#include "platform/os/file.h"
#include "stream_tool/stream/byte_buffer.h"

// Block-wise reading and writing of files that stay the caller's. Throughout the stream code a
// failed read or write is kReadOrWriteFault, and lack of memory is std::bad_alloc, which the job
// turns into its result.
namespace stream_tool {

using os::ErrorCode;

constexpr ErrorCode kReadOrWriteFault = os::kErrorReadFault;

// Reads a file from its start up to the size it had at construction. It leaves the file's position
// alone, so one thread can run several readers on one file.
class CChunkReader {
 public:
  CChunkReader(os::File& file, size_t block_size);

  // Appends the next `count` bytes to `destination`, or all that remain if those are fewer.
  [[nodiscard]] ErrorCode Read(CByteBuffer& destination, size_t count);

  int64_t size() const { return size_; }
  int64_t position() const { return offset_ - static_cast<int64_t>(buffer_.size()); }
  bool at_end() const { return position() == size_; }

 private:
  ErrorCode ReadBlock(CByteBuffer& destination);

  os::File& file_;
  size_t block_size_;
  int64_t size_;
  int64_t offset_ = 0;
  CByteBuffer buffer_;
};

// Writes at the file's position. What is left after the last whole block is only written by Flush.
class CChunkWriter {
 public:
  CChunkWriter(os::File& file, size_t block_size) : file_(file), block_size_(block_size) {}

  [[nodiscard]] ErrorCode Write(ByteView bytes);
  [[nodiscard]] ErrorCode Flush() { return WriteFront(buffer_.size()); }

 private:
  ErrorCode WriteFront(size_t count);

  os::File& file_;
  size_t block_size_;
  CByteBuffer buffer_;
};

// What a step of the splitter or the multiplexer has reached.
struct Progress {
  int percent = 0;
  bool ended = false;
};

// Nothing to do counts as done.
constexpr int Percent(int64_t done, int64_t total) {
  return total > 0 ? static_cast<int>(done * 100 / total) : 100;
}

}  // namespace stream_tool
