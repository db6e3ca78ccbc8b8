#include "platform/media/stream/quiet_libraries.h"

#include <mutex>

#include "platform/media/stream/ffmpeg.h"

namespace media {
namespace {

struct HostLevel {
  std::mutex mutex;
  int guards = 0;
  int found = AV_LOG_INFO;
};

HostLevel& TheHostLevel() {
  static HostLevel level;
  return level;
}

}  // namespace

QuietLibraries::QuietLibraries() {
  HostLevel& level = TheHostLevel();
  const std::scoped_lock lock(level.mutex);
  if (level.guards++ == 0) {
    level.found = av_log_get_level();
    av_log_set_level(AV_LOG_QUIET);
  }
}

QuietLibraries::~QuietLibraries() {
  HostLevel& level = TheHostLevel();
  const std::scoped_lock lock(level.mutex);
  // A level that the host has set since is its own to keep.
  if (--level.guards == 0 && av_log_get_level() == AV_LOG_QUIET) av_log_set_level(level.found);
}

}  // namespace media
