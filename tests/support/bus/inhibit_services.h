#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/desktop/child_process.h"

struct DBusConnection;

namespace test {

// A private message bus on which the named services grant every request. While it lives, it is the
// desktop's bus for this program and its children.
class InhibitServices {
 public:
  explicit InhibitServices(const std::vector<std::string>& names);
  ~InhibitServices();

  // Each call with its arguments, and "hung up" for each caller that has left. Waits for `count`.
  std::vector<std::string> Events(size_t count);

 private:
  void Serve(const std::stop_token& stop);

  const std::string address_;
  const ChildProcess daemon_;
  DBusConnection* bus_ = nullptr;
  std::mutex mutex_;
  std::vector<std::string> events_;
  std::jthread thread_;
};

}  // namespace test
