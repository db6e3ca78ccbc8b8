#include "platform/os/registry.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/text.h"
#include "platform/os/user_folders.h"

// The file is meant to be edited by hand too:
//
//   [HKEY_LOCAL_MACHINE\Software\Key]
//   name=value
//
// In a value, a line feed is written \n and a backslash \\.
namespace os {
namespace {

struct Entry {
  std::string key;
  std::string name;
  std::string value;
};

std::string FilePath() { return ConfigFolder() + "/registry.ini"; }

std::string Escape(std::string_view value) {
  std::string text;
  for (const char c : value) text += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
  return text;
}

std::string Unescape(std::string_view text) {
  std::string value;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view pair = text.substr(i, 2);
    value += pair == "\\n" ? '\n' : text[i];
    if (pair == "\\n" || pair == "\\\\") ++i;
  }
  return value;
}

std::vector<Entry> Load() {
  constexpr int64_t kLargestFile = 1 << 24;
  Bytes bytes;
  if (ReadWholeFile(FilePath(), bytes, kLargestFile) != kNoError) return {};

  std::vector<Entry> entries;
  std::string key;
  std::istringstream lines{std::string(AsText(bytes))};
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (line.starts_with('[') && line.ends_with(']')) {
      key = line.substr(1, line.size() - 2);
    } else if (equals != std::string::npos && !key.empty()) {
      entries.push_back({key, line.substr(0, equals), Unescape(line.substr(equals + 1))});
    }
  }
  return entries;
}

bool Store(std::vector<Entry> entries) {
  std::ranges::stable_sort(entries, {}, &Entry::key);
  std::string text;
  std::string_view key;
  for (const Entry& entry : entries) {
    if (entry.key != key) text += (text.empty() ? "[" : "\n[") + entry.key + "]\n";
    key = entry.key;
    text += entry.name + "=" + Escape(entry.value) + "\n";
  }
  return ReplaceFile(FilePath(), AsBytes(text)) == kNoError;
}

auto Find(std::vector<Entry>& entries, std::string_view key, std::string_view name) {
  return std::ranges::find_if(entries, [&](const Entry& entry) {
    return EqualsIgnoringCase(entry.key, key) && EqualsIgnoringCase(entry.name, name);
  });
}

}  // namespace

std::optional<RegKey> RegKey::Open(RegRoot root, std::string_view path) {
  RegKey key = Create(root, path);
  const std::string prefix = ToLower(key.path_) + '\\';
  const auto lies_in_key = [&](const Entry& entry) {
    return (ToLower(entry.key) + '\\').starts_with(prefix);
  };
  if (std::ranges::none_of(Load(), lies_in_key)) return std::nullopt;
  return key;
}

RegKey RegKey::Create(RegRoot root, std::string_view path) {
  const char* root_name =
      root == RegRoot::ClassesRoot ? "HKEY_CLASSES_ROOT\\" : "HKEY_LOCAL_MACHINE\\";
  return RegKey(root_name + std::string(path));
}

std::optional<std::string> RegKey::Query(std::string_view name) const {
  std::vector<Entry> entries = Load();
  const auto entry = Find(entries, path_, name);
  if (entry == entries.end()) return std::nullopt;
  return entry->value;
}

bool RegKey::Set(std::string_view name, std::string_view value) const {
  std::vector<Entry> entries = Load();
  if (const auto entry = Find(entries, path_, name); entry != entries.end()) {
    entry->value = value;
  } else {
    entries.push_back({path_, std::string(name), std::string(value)});
  }
  return Store(std::move(entries));
}

void ReadRegStringByName(std::string& value, const RegKey& key, std::string_view name) {
  if (auto stored = key.Query(name)) {
    value = std::move(*stored);
  } else {
    key.Set(name, value);
  }
}

void WriteRegStringByName(std::string_view value, const RegKey& key, std::string_view name) {
  key.Set(name, value);
}

}  // namespace os
