#include "platform/os/record.h"

#include <algorithm>

#include "platform/os/text.h"

namespace os {

ByteView RecordReader::ReadBytes(size_t count) {
  failed_ = failed_ || count > remaining();
  if (failed_) return {};
  position_ += count;
  return bytes_.subspan(position_ - count, count);
}

std::string RecordReader::ReadText() {
  const ByteView rest = bytes_.subspan(position_);
  const size_t length = std::ranges::find(rest, 0) - rest.begin();
  const ByteView terminated = ReadBytes(length + 1);
  return failed_ ? std::string() : FromStoredText(AsText(terminated.first(length)));
}

void RecordWriter::WriteBytes(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void RecordWriter::WriteText(std::string_view text) {
  WriteBytes(AsBytes(ToStoredText(text.substr(0, text.find('\0')))));
  WriteZeros(1);
}

}  // namespace os
