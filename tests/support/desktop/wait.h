#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test {

// Polls until the condition holds; false when it never does. The patience only bounds a failure,
// so it is long enough for a busy machine.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace test
