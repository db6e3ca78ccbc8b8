#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Bytes = std::vector<uint8_t>;

// Empty when the file cannot be read.
Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);

// Both create the folders above the file and return its path.
std::string WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
std::string WriteText(const std::string& path, std::string_view text);

// The path of a read-only input that is slow to make, shared by all tests of a build. `make`
// writes it to the path it is given, once. `recipe` is whatever decides the content (a command
// line, say), so that changing it makes a new file.
std::string CachedFixture(const std::string& name, const std::string& recipe,
                          const std::function<void(const std::string& path)>& make);

// While it lives, no file of this process can grow past `limit` bytes, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(uint64_t limit);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_limit_{};
  void (*previous_handler_)(int);
};

}  // namespace test
