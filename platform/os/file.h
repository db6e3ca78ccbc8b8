#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/os/descriptor.h"
#include "platform/os/error.h"
#include "platform/os/record.h"

namespace os {

struct FileStatus {
  int64_t size = 0;
  int64_t modified_seconds = 0;  // Since 1970.
  int32_t modified_nanoseconds = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  bool is_folder = false;

  bool operator==(const FileStatus&) const = default;
};

// An unbuffered ordinary file with 64-bit offsets. Folders and pipes do not open, and a device
// such as /dev/null only to be written.
class File {
 public:
  enum class Mode {
    Read,
    Update,  // Read and write an existing file.
    Create,  // Read and write a new or emptied file.
  };

  [[nodiscard]] ErrorCode Open(const std::string& path, Mode mode);

  // Fills the buffer; `count` falls short of it only at the end of the file or on an error.
  [[nodiscard]] ErrorCode Read(std::span<uint8_t> buffer, size_t& count);

  // Writes all the bytes or fails.
  [[nodiscard]] ErrorCode Write(ByteView bytes);
  [[nodiscard]] ErrorCode Seek(int64_t offset);

  // Both give -1 on a closed file.
  int64_t Position() const;
  int64_t Size() const;
  // Nothing on a closed file.
  std::optional<FileStatus> Status() const;

  // A writer calls this rather than leave it to the destructor: some errors only show here.
  [[nodiscard]] ErrorCode Close();
  bool is_open() const { return descriptor_.valid(); }

 private:
  friend ErrorCode ReplaceFile(const std::string& path, ByteView bytes);

  Descriptor descriptor_;
};

// Follows links; nothing when the path names nothing.
std::optional<FileStatus> GetFileStatus(const std::string& path);
bool FileExists(const std::string& path);

// True when both paths lead to one existing file.
bool IsSameFile(const std::string& a, const std::string& b);

// True when both paths name one file: one existing file, or, for a file not made yet, one path once
// links are followed. Letter case counts, as it does for the file system.
bool NameTheSameFile(const std::string& a, const std::string& b);

[[nodiscard]] ErrorCode ReadWholeFile(const std::string& path, Bytes& bytes,
                                      int64_t largest_size = INT32_MAX);

// Gives the file the new content in one step: after any failure, a power cut included, it holds
// either all the old or all the new bytes. Keeps the file's permissions and follows a link.
[[nodiscard]] ErrorCode ReplaceFile(const std::string& path, ByteView bytes);

// Refuses whatever is no ordinary file: an output may have gone to a device, or to a link to one.
ErrorCode RemoveFile(const std::string& path);

}  // namespace os
