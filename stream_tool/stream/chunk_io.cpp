/*
 * Gathers file access into blocks, with a CByteBuffer holding what was read too early or cannot be
 * written yet.
 */
#include "stream_tool/stream/chunk_io.h"

#include <algorithm>

namespace stream_tool {

CChunkReader::CChunkReader(os::File& file, size_t block_size)
    : file_(file), block_size_(block_size), size_(file.Size()) {}

ErrorCode CChunkReader::Read(CByteBuffer& destination, size_t count) {
  // The constructor cannot return an error, so a size it failed to get is reported here.
  if (size_ < 0) return kReadOrWriteFault;
  // A whole block skips the buffer and its extra copy, but only when no earlier bytes are waiting
  // there.
  if (buffer_.empty() && count == block_size_) return ReadBlock(destination);

  while (buffer_.size() < count && offset_ < size_) {
    if (const ErrorCode error = ReadBlock(buffer_)) return error;
  }
  destination.Append(buffer_.bytes().first(std::min(count, buffer_.size())));
  buffer_.Consume(count);
  return os::kNoError;
}

ErrorCode CChunkReader::ReadBlock(CByteBuffer& destination) {
  const auto block = destination.Extend(std::min<int64_t>(block_size_, size_ - offset_));
  // Other readers may share the file, so each block seeks to its own offset and then puts the
  // position back.
  const int64_t callers_position = file_.Position();
  if (const ErrorCode error = file_.Seek(offset_)) return error;

  // A file that has shrunk would never reach its end, so a short read is a fault.
  size_t count = 0;
  if (file_.Read(block, count) || count != block.size()) return kReadOrWriteFault;
  offset_ += std::ssize(block);
  return file_.Seek(callers_position);
}

ErrorCode CChunkWriter::Write(ByteView bytes) {
  buffer_.Append(bytes);
  // Rounds down to whole blocks: of 5000 bytes with blocks of 2048, 4096 are written and 904 wait.
  return WriteFront(buffer_.size() / block_size_ * block_size_);
}

ErrorCode CChunkWriter::WriteFront(size_t count) {
  const bool failed = file_.Write(buffer_.bytes().first(count)) != os::kNoError;
  // The bytes are dropped even after a failed write, so a later call does not try them again.
  buffer_.Consume(count);
  return failed ? kReadOrWriteFault : os::kNoError;
}

}  // namespace stream_tool
