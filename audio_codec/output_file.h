#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace audio_codec {

// A buffered file being written. After one failure every later call fails too, so checking Close
// is enough to know that the file is whole.
class OutputFile {
 public:
  // Creates the file, or empties it.
  bool Open(const std::string& path);
  bool Write(std::span<const uint8_t> bytes);
  // Is tried even after a failure, so that a file cut short by a full disk still gets its header.
  bool WriteAtStart(std::span<const uint8_t> bytes);
  bool Close();

  bool failed() const { return failed_; }

 private:
  struct Closer {
    void operator()(FILE* stream) const { std::fclose(stream); }
  };

  std::array<char, 64 * 1024> buffer_;
  std::unique_ptr<FILE, Closer> stream_;
  bool failed_ = false;
};

}  // namespace audio_codec
