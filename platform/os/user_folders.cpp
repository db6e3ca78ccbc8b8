/*
 * Works out the user's folders from environment variables, with fallbacks below the home folder or
 * in /tmp. The configuration and cache folders are created on request. The temporary and runtime
 * folders go through PrivateFolderIn, which accepts a folder only after checking its type, owner
 * and mode.
 */
#include "platform/os/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace os {
namespace {

std::string PathFromEnvironment(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value counts as missing.
  return value && value[0] == '/' ? value : fallback;
}

std::string HomeFolder() {
  std::string home = PathFromEnvironment("HOME", "");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(geteuid());
  return user ? user->pw_dir : "/";
}

std::string ConfigHome() {
  return PathFromEnvironment("XDG_CONFIG_HOME", HomeFolder() + "/.config");
}

std::string SuiteFolderIn(const std::string& parent) {
  std::string folder = parent + "/vendaro";
  // The path is returned even if the folder could not be made; the failure then shows when a file
  // in it is opened.
  std::error_code reported_on_use;
  std::filesystem::create_directories(folder, reported_on_use);
  return folder;
}

// Another user may have put something under our name, so the next names are tried too.
std::string PrivateFolderIn(const std::string& parent) {
  constexpr int kMostTries = 100;
  const std::string name = parent + "/vendaro-" + std::to_string(geteuid());
  for (int i = 0; i < kMostTries; ++i) {
    std::string folder = i == 0 ? name : name + "-" + std::to_string(i);
    // The result is ignored because the folder may be there from an earlier run; the checks below
    // decide. lstat does not follow a symbolic link, so a link fails the directory test.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    // Nothing there after mkdir means that the parent refuses new folders, and another name would
    // not help.
    if (lstat(folder.c_str(), &status) != 0) break;
    if (S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
      return folder;
    }
  }
  return {};
}

}  // namespace

std::string ConfigFolder() { return SuiteFolderIn(ConfigHome()); }

std::string CacheFolder() {
  return SuiteFolderIn(PathFromEnvironment("XDG_CACHE_HOME", HomeFolder() + "/.cache"));
}

std::string VideosFolder() {
  constexpr std::string_view kKey = "XDG_VIDEOS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  std::ifstream settings(ConfigHome() + "/user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kKey)) continue;
    // `XDG_VIDEOS_DIR="$HOME/Movies"` gives `$HOME/Movies`. Without a closing quote rfind finds
    // the opening one, the length wraps round to npos, and the rest of the line is taken.
    std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), HomeFolder());
    if (folder.ends_with('/')) folder.pop_back();
    if (folder.starts_with('/')) return folder;
  }
  return HomeFolder() + "/Videos";
}

std::string PrivateTempFolder() { return PrivateFolderIn(PathFromEnvironment("TMPDIR", "/tmp")); }

std::string RuntimeFolder() {
  const std::string runtime = PathFromEnvironment("XDG_RUNTIME_DIR", "");
  const std::string folder = runtime.empty() ? "" : PrivateFolderIn(runtime);
  return folder.empty() ? PrivateTempFolder() : folder;
}

}  // namespace os
