#pragma once

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/media/media_time.h"

namespace media {

using TimeSpan = std::chrono::duration<Time, std::ratio<1, kSecond>>;

// The position of a playback. It runs in real time, but only as far as it was allowed to, so
// whoever hands out the allowances sets the pace. Any thread may use it.
class PlayClock {
 public:
  void Hold(Time time) {
    const std::scoped_lock lock(mutex_);
    from_ = limit_ = least_ = time;
  }

  // It is `from` now. The clock never goes back: it waits for a `from` that it has passed.
  void Advance(Time from, Time limit) {
    const std::scoped_lock lock(mutex_);
    least_ = Read();
    from_ = from;
    limit_ = limit;
    since_ = std::chrono::steady_clock::now();
  }

  Time Now() const {
    const std::scoped_lock lock(mutex_);
    return Read();
  }

 private:
  Time Read() const {
    const auto passed = duration_cast<TimeSpan>(std::chrono::steady_clock::now() - since_);
    return std::max(least_, std::min(from_ + passed.count(), limit_));
  }

  mutable std::mutex mutex_;
  Time from_ = 0;
  Time limit_ = 0;
  Time least_ = 0;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

}  // namespace media
