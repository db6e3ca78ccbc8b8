#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Stored records: little-endian fields without gaps, and zero-terminated stored text.
namespace os {

static_assert(std::endian::native == std::endian::little,
              "fields are copied as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// An integer, an enumeration or a structure without padding.
template <class T>
concept RecordField = std::has_unique_object_representations_v<T> && !std::is_pointer_v<T>;

// Reads fields one after the other and never leaves its bytes. A read that does not fit gives zero
// or nothing and fails the reader for good, so a caller reads a whole record and asks once.
class RecordReader {
 public:
  explicit RecordReader(ByteView bytes) : bytes_(bytes) {}

  template <RecordField T>
  T Read() {
    T value{};
    const ByteView field = ReadBytes(sizeof value);
    if (!field.empty()) std::memcpy(static_cast<void*>(&value), field.data(), sizeof value);
    return value;
  }
  ByteView ReadBytes(size_t count);
  std::string ReadText();
  void Skip(size_t count) { ReadBytes(count); }

  bool failed() const { return failed_; }
  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }

 private:
  ByteView bytes_;
  size_t position_ = 0;
  bool failed_ = false;
};

// Appends fields to a growing block.
class RecordWriter {
 public:
  // The type is always spelled out, because it is the field's size: Write<int32_t>(level).
  template <RecordField T>
  void Write(const std::type_identity_t<T>& value) {
    WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void WriteBytes(ByteView bytes);
  void WriteText(std::string_view text);
  void WriteZeros(size_t count) { bytes_.resize(bytes_.size() + count); }

  const Bytes& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  Bytes bytes_;
};

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace os
