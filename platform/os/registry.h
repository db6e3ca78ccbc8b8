#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user's settings: text values under named keys, in one file of the configuration folder. Names
// ignore case. Every change is on disk when its call returns and rewrites only its own line; lines
// of the file that cannot be understood are passed over and kept. A file that is there but cannot
// be read takes no change.
namespace os {

enum class RegRoot { ClassesRoot, LocalMachine };

class RegKey {
 public:
  // Nothing when the key does not exist. A key exists once it or a key below it holds a value.
  static std::optional<RegKey> Open(RegRoot root, std::string_view path);

  // The key, whether it exists or not.
  static RegKey Create(RegRoot root, std::string_view path);

  // The empty name is the key's default value.
  std::optional<std::string> Query(std::string_view name) const;
  // False when the file could not be read or replaced.
  bool Set(std::string_view name, std::string_view value) const;

 private:
  explicit RegKey(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

// `value` holds the default and receives the stored text. Reading a missing value creates it with
// the default.
void ReadRegStringByName(std::string& value, const RegKey& key, std::string_view name);
void WriteRegStringByName(std::string_view value, const RegKey& key, std::string_view name = {});

}  // namespace os
