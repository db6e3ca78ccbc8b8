#pragma once

#include <filesystem>
#include <string>

namespace test {

// Keeps a test program away from the user's files, display and sound card: while it lives, the
// home, configuration, cache, runtime and temporary folders all lie in one throw-away folder, which
// is emptied before each test. The test main holds the only one.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
};

// A path in a folder that is empty when the test begins.
std::string TempPath(const std::string& name = "");

}  // namespace test
