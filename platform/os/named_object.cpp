#include "platform/os/named_object.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/os/user_folders.h"

// A mutex is a locked file and an event a pipe: the kernel drops both with their last holder.
namespace os {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kPipeFlags = O_NONBLOCK | O_CLOEXEC;

std::string ObjectPath(std::string_view name, const char* kind) {
  const std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  std::string file(name);
  std::ranges::replace(file, '/', '_');
  return folder + "/" + file + kind;
}

}  // namespace

NamedMutex::NamedMutex(std::string_view name)
    : file_(open(ObjectPath(name, ".mutex").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly)) {
  already_existed_ = flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // All holders share the lock, so that it outlives the first of them.
  flock(file_.get(), LOCK_SH);
}

NamedEvent::NamedEvent(std::string_view name) {
  const std::string path = ObjectPath(name, ".event");
  mkfifo(path.c_str(), kOwnerOnly);
  pipe_ = Descriptor(open(path.c_str(), O_RDWR | kPipeFlags));
}

bool NamedEvent::Wait(std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  while (pipe_.valid()) {
    char signals[256];
    bool signalled = false;
    while (read(pipe_.get(), signals, sizeof signals) > 0) signalled = true;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (signalled || left.count() <= 0) return signalled;
    pollfd readable{pipe_.get(), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
  return false;
}

bool SignalNamedEvent(std::string_view name) {
  const std::string path = ObjectPath(name, ".event");
  // Opening a pipe for writing alone fails unless someone holds it.
  if (!Descriptor(open(path.c_str(), O_WRONLY | kPipeFlags)).valid()) return false;
  // Being a reader too rules out SIGPIPE, should the holder end at this moment.
  const Descriptor pipe(open(path.c_str(), O_RDWR | kPipeFlags));
  return write(pipe.get(), "!", 1) == 1 || errno == EAGAIN;
}

}  // namespace os
