#include "tests/support/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

Bytes ReadBytes(const std::string& path) {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

std::string WriteText(const std::string& path, std::string_view text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  return WriteText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string CachedFixture(const std::string& name, const std::string& recipe,
                          const std::function<void(const std::string& path)>& make) {
  const fs::path folder =
      fs::path(FIXTURE_CACHE_DIR) / std::to_string(std::hash<std::string>{}(name + recipe));
  fs::create_directories(folder / "making");

  // Tests run in parallel: one makes the file while the others wait.
  const std::unique_ptr<FILE, int (*)(FILE*)> lock(std::fopen((folder / "lock").c_str(), "we"),
                                                   std::fclose);
  flock(fileno(lock.get()), LOCK_EX);
  if (!fs::exists(folder / name)) {
    fs::remove(folder / "making" / name);
    make(folder / "making" / name);
    fs::rename(folder / "making" / name, folder / name);
  }
  return folder / name;
}

FullDisk::FullDisk(uint64_t limit) : previous_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &previous_limit_);
  const rlimit lowered{limit, previous_limit_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &previous_limit_);
  std::signal(SIGXFSZ, previous_handler_);
}

}  // namespace test
