/*
 * Passes bytes to a stdio stream that works through a buffer inside the object, and folds the
 * results into one flag; once that is set, Write does nothing.
 */
#include "audio_codec/output_file.h"

namespace audio_codec {

bool OutputFile::Open(const std::string& path) {
  stream_.reset(std::fopen(path.c_str(), "wb"));
  failed_ = !stream_;
  if (stream_) std::setvbuf(stream_.get(), buffer_.data(), _IOFBF, buffer_.size());
  return !failed_;
}

bool OutputFile::Write(std::span<const uint8_t> bytes) {
  if (!failed_ && !bytes.empty()) {
    failed_ = std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size();
  }
  return !failed_;
}

bool OutputFile::WriteAtStart(std::span<const uint8_t> bytes) {
  failed_ |= std::fflush(stream_.get()) != 0;
  failed_ |= std::fseek(stream_.get(), 0, SEEK_SET) != 0 ||
             std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size();
  return !failed_;
}

bool OutputFile::Close() {
  // Flushing can fail here for bytes that Write had accepted; release keeps the Closer from
  // closing the stream again.
  if (stream_) failed_ |= std::fclose(stream_.release()) != 0;
  return !failed_;
}

}  // namespace audio_codec
