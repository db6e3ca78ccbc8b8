#include "platform/media/graph/writer_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/os/file.h"

namespace media {

bool WriterClaim::Take(const std::string& path) {
  constexpr mode_t kNewFilePermissions = 0666;
  Release();
  created_ = false;
  // Reading is enough to hold the lock, and leaves the file as it is. A missing file is made
  // empty, as the writer would make it; one made by a rival meanwhile is opened as it is.
  for (int attempt = 0; attempt < 2; ++attempt) {
    os::Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid() && errno == ENOENT) {
      file = os::Descriptor(
          open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFilePermissions));
      if (!file.valid() && errno == EEXIST) continue;
      created_ = file.valid();
    }
    struct stat status {};
    if (!file.valid() || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    lock_ = std::move(file);
    return true;
  }
  return true;
}

bool RemoveUnclaimedFile(const std::string& path) {
  // The lock is held while the name goes, so that no writer takes the file in between.
  const os::Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.valid() && flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return false;
  }
  os::RemoveFile(path);
  return true;
}

}  // namespace media
