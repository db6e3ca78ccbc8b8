#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace media {

// Throws as the system does when it has no room for another thread, once the starts that tests
// allowed are used up.
void CountThreadStart();

// For tests: the next `starts` threads start, and every later one fails; -1 lets all start again.
void FailThreadStartsAfter(int starts);

// Starts `thread` as std::jthread(args...) would. False, with `thread` as it was, when the system
// cannot start another thread, as under a memory limit.
template <class... Args>
bool StartThread(std::jthread& thread, Args&&... args) {
  try {
    CountThreadStart();
    thread = std::jthread(std::forward<Args>(args)...);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace media
