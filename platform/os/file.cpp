#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace os {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFilePermissions = 0666;

ErrorCode LastError() { return ErrorFromErrno(errno); }
ErrorCode ErrorUnlessZero(int result) { return result == 0 ? kNoError : LastError(); }

// Unlike a canonical path, this also finds the target of a link that does not exist yet.
fs::path FollowLinks(fs::path path) {
  constexpr int kMostLinks = 40;
  for (int i = 0; i < kMostLinks; ++i) {
    std::error_code not_a_link;
    const fs::path target = fs::read_symlink(path, not_a_link);
    if (not_a_link) break;
    path = path.parent_path() / target;
  }
  return path;
}

// Absolute, with every link followed and no "." or ".." left, whether the file exists or not.
fs::path ResolvedPath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (!error) {
    fs::path resolved = fs::weakly_canonical(FollowLinks(absolute), error);
    if (!error) return resolved;
  }
  return fs::path(path).lexically_normal();
}

FileStatus StatusOf(const struct stat& status) {
  return FileStatus{
      status.st_size, status.st_mtim.tv_sec, static_cast<int32_t>(status.st_mtim.tv_nsec),
      status.st_dev,  status.st_ino,         S_ISDIR(status.st_mode)};
}

Descriptor CreateUniqueFile(const fs::path& folder, fs::path& path) {
  static std::atomic<unsigned> serial;
  while (true) {
    path = folder / (".saving-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFilePermissions));
    if (file.valid() || errno != EEXIST) return file;
  }
}

}  // namespace

ErrorCode File::Open(const std::string& path, Mode mode) {
  descriptor_ = {};
  const int access = mode == Mode::Read     ? O_RDONLY
                     : mode == Mode::Update ? O_RDWR
                                            : O_RDWR | O_CREAT | O_TRUNC;
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  Descriptor opened(open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK, kNewFilePermissions));
  struct stat status {};
  if (!opened.valid() || fstat(opened.get(), &status) != 0) return LastError();
  const bool is_sink = mode == Mode::Create && S_ISCHR(status.st_mode);
  if (!S_ISREG(status.st_mode) && !is_sink) return kErrorAccessDenied;
  descriptor_ = std::move(opened);
  return kNoError;
}

ErrorCode File::Read(std::span<uint8_t> buffer, size_t& count) {
  count = 0;
  while (count < buffer.size()) {
    const ssize_t got = read(descriptor_.get(), buffer.data() + count, buffer.size() - count);
    if (got == 0) break;
    if (got > 0) {
      count += got;
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return kNoError;
}

ErrorCode File::Write(ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_.get(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes = bytes.subspan(written);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return kNoError;
}

ErrorCode File::Seek(int64_t offset) {
  return lseek(descriptor_.get(), offset, SEEK_SET) < 0 ? LastError() : kNoError;
}

int64_t File::Position() const { return lseek(descriptor_.get(), 0, SEEK_CUR); }

int64_t File::Size() const {
  struct stat status {};
  return fstat(descriptor_.get(), &status) == 0 ? status.st_size : -1;
}

std::optional<FileStatus> File::Status() const {
  struct stat status {};
  if (fstat(descriptor_.get(), &status) != 0) return std::nullopt;
  return StatusOf(status);
}

ErrorCode File::Close() {
  return is_open() ? ErrorUnlessZero(close(descriptor_.Release())) : kNoError;
}

std::optional<FileStatus> GetFileStatus(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return StatusOf(status);
}

bool FileExists(const std::string& path) { return GetFileStatus(path).has_value(); }

bool IsSameFile(const std::string& a, const std::string& b) {
  const auto first = GetFileStatus(a);
  const auto second = GetFileStatus(b);
  return first && second && first->device == second->device && first->inode == second->inode;
}

bool NameTheSameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  return IsSameFile(a, b) || ResolvedPath(a) == ResolvedPath(b);
}

ErrorCode ReadWholeFile(const std::string& path, Bytes& bytes, int64_t largest_size) {
  bytes.clear();
  File file;
  if (const ErrorCode error = file.Open(path, File::Mode::Read)) return error;
  const int64_t size = file.Size();
  if (size < 0) return LastError();
  if (size > largest_size) return kErrorFileTooLarge;
  bytes.resize(size);
  size_t count = 0;
  const ErrorCode error = file.Read(bytes, count);
  bytes.resize(count);
  return error;
}

ErrorCode ReplaceFile(const std::string& path, ByteView bytes) {
  const fs::path target = FollowLinks(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat old {};
  const bool exists = lstat(target.c_str(), &old) == 0;
  // Renaming would succeed on a device or a write-protected file, neither of which may be replaced.
  if (exists && !S_ISREG(old.st_mode)) return kErrorAccessDenied;
  if (exists && access(target.c_str(), W_OK) != 0) return LastError();

  fs::path temporary;
  File file;
  file.descriptor_ = CreateUniqueFile(folder, temporary);
  if (!file.is_open()) return LastError();
  // Not every file system knows permissions, and the content matters more.
  if (exists) fchmod(file.descriptor_.get(), old.st_mode & ALLPERMS);

  ErrorCode error = file.Write(bytes);
  if (!error) error = ErrorUnlessZero(fsync(file.descriptor_.get()));
  if (!error) error = file.Close();
  if (!error) error = ErrorUnlessZero(rename(temporary.c_str(), target.c_str()));
  if (error) {
    RemoveFile(temporary);
    return error;
  }
  fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).get());
  return kNoError;
}

ErrorCode RemoveFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return kErrorAccessDenied;
  return ErrorUnlessZero(unlink(path.c_str()));
}

}  // namespace os
