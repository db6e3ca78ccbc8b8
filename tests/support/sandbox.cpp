#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path root;

constexpr std::pair<const char*, const char*> kFolders[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_RUNTIME_DIR", "run"},
    {"TMPDIR", "tmp"},
};

void MakeFreshFolders() {
  for (const char* name : {"home", "run", "tmp", "work"}) fs::remove_all(root / name);
  fs::create_directory(root / "work");
  for (const auto& [variable, folder] : kFolders) {
    fs::create_directories(root / folder);
    fs::permissions(root / folder, fs::perms::owner_all);
    setenv(variable, (root / folder).c_str(), 1);
  }
}

class FreshFoldersForEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { MakeFreshFolders(); }
};

}  // namespace

Sandbox::Sandbox() {
  std::string pattern = fs::temp_directory_path() / "vendaro-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  root = pattern;
  MakeFreshFolders();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  testing::UnitTest::GetInstance()->listeners().Append(
      std::make_unique<FreshFoldersForEachTest>().release());
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

std::string TempPath(const std::string& name) {
  return name.empty() ? root / "work" : root / "work" / name;
}

}  // namespace test
