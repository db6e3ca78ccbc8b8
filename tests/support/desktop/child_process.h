#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

// A program running beside the test. It is killed when this object or the test program ends.
class ChildProcess {
 public:
  // The first word is the program, looked up in PATH.
  explicit ChildProcess(const std::vector<std::string>& command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Nothing while it runs; 128 plus the signal's number when one ended it.
  std::optional<int> ExitCode();

  pid_t id() const { return id_; }

 private:
  pid_t id_;
  std::optional<int> exit_code_;
};

}  // namespace test
