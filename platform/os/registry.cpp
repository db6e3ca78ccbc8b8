#include "platform/os/registry.h"

#include <algorithm>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/text.h"
#include "platform/os/user_folders.h"

// The file is meant to be edited by hand too:
//
//   ; a comment
//   [HKEY_LOCAL_MACHINE\Software\Key]
//   name=value
//
// In a value, a line feed is written \n, a carriage return \r and a backslash \\. Lines may end in
// LF or CR LF. A change rewrites only the line of its own value, or adds one, so comments, lines
// that are not understood and the file's line ends stay as they are.
namespace os {
namespace {

struct Entry {
  std::string key;
  std::string name;
  std::string value;
  size_t line = 0;
};

struct Section {
  std::string key;
  size_t header = 0;  // The line of "[key]".
  size_t end = 0;     // The line after its last line.
};

// The file as it stands, each line with its end, and what its lines say.
struct Settings {
  bool readable = true;
  std::vector<std::string> lines;
  std::vector<Section> sections;
  std::vector<Entry> entries;
};

std::string FilePath() { return ConfigFolder() + "/registry.ini"; }

std::string Escape(std::string_view value) {
  std::string text;
  for (const char c : value) {
    text += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\\' ? "\\\\" : std::string(1, c);
  }
  return text;
}

std::string Unescape(std::string_view text) {
  std::string value;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view pair = text.substr(i, 2);
    value += pair == "\\n" ? '\n' : pair == "\\r" ? '\r' : text[i];
    if (pair == "\\n" || pair == "\\r" || pair == "\\\\") ++i;
  }
  return value;
}

std::string_view LineEnd(std::string_view line) {
  if (line.ends_with("\r\n")) return "\r\n";
  return line.ends_with('\n') ? "\n" : "";
}

// The line without its end; a byte-order mark before the first line is no part of it either.
std::string_view Content(std::string_view line, bool first) {
  line.remove_suffix(LineEnd(line).size());
  if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  return line;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

Settings Load() {
  constexpr int64_t kLargestFile = 1 << 24;
  Settings settings;
  Bytes bytes;
  const ErrorCode error = ReadWholeFile(FilePath(), bytes, kLargestFile);
  // A file that is there but cannot be read must not be replaced by what little a change knows.
  if (error) {
    settings.readable = error == kErrorFileNotFound || error == kErrorPathNotFound;
    return settings;
  }

  settings.lines = SplitLines(AsText(bytes));
  for (size_t i = 0; i < settings.lines.size(); ++i) {
    const std::string_view line = Content(settings.lines[i], i == 0);
    const size_t equals = line.find('=');
    if (line.starts_with('[') && line.ends_with(']')) {
      if (!settings.sections.empty()) settings.sections.back().end = i;
      settings.sections.push_back({std::string(line.substr(1, line.size() - 2)), i, i + 1});
    } else if (line.starts_with(';') || line.starts_with('#')) {
      continue;
    } else if (equals != std::string::npos && !settings.sections.empty()) {
      settings.entries.push_back({settings.sections.back().key, std::string(line.substr(0, equals)),
                                  Unescape(line.substr(equals + 1)), i});
    }
  }
  if (!settings.sections.empty()) settings.sections.back().end = settings.lines.size();
  return settings;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// New lines end as the file's first line does.
std::string NewLineEnd(const Settings& settings) {
  for (const std::string& line : settings.lines) {
    if (const std::string_view end = LineEnd(line); !end.empty()) return std::string(end);
  }
  return "\n";
}

void InsertLine(Settings& settings, size_t at, std::string text) {
  const std::string end = NewLineEnd(settings);
  // The last line of the file may have no end yet.
  if (at > 0 && LineEnd(settings.lines[at - 1]).empty()) settings.lines[at - 1] += end;
  settings.lines.insert(settings.lines.begin() + static_cast<ptrdiff_t>(at), text + end);
}

const Entry* Find(const Settings& settings, std::string_view key, std::string_view name) {
  const auto entry = std::ranges::find_if(settings.entries, [&](const Entry& entry) {
    return EqualsIgnoringCase(entry.key, key) && EqualsIgnoringCase(entry.name, name);
  });
  return entry == settings.entries.end() ? nullptr : &*entry;
}

}  // namespace

std::optional<RegKey> RegKey::Open(RegRoot root, std::string_view path) {
  RegKey key = Create(root, path);
  const std::string prefix = ToLower(key.path_) + '\\';
  const auto lies_in_key = [&](const Entry& entry) {
    return (ToLower(entry.key) + '\\').starts_with(prefix);
  };
  if (std::ranges::none_of(Load().entries, lies_in_key)) return std::nullopt;
  return key;
}

RegKey RegKey::Create(RegRoot root, std::string_view path) {
  const char* root_name =
      root == RegRoot::ClassesRoot ? "HKEY_CLASSES_ROOT\\" : "HKEY_LOCAL_MACHINE\\";
  return RegKey(root_name + std::string(path));
}

std::optional<std::string> RegKey::Query(std::string_view name) const {
  const Settings settings = Load();
  const Entry* entry = Find(settings, path_, name);
  if (!entry) return std::nullopt;
  return entry->value;
}

bool RegKey::Set(std::string_view name, std::string_view value) const {
  Settings settings = Load();
  if (!settings.readable) return false;

  if (const Entry* entry = Find(settings, path_, name)) {
    // The name keeps the spelling the file gives it.
    std::string& line = settings.lines[entry->line];
    line = entry->name + "=" + Escape(value) + std::string(LineEnd(line));
  } else if (const auto section = std::ranges::find_if(
                 settings.sections,
                 [&](const Section& section) { return EqualsIgnoringCase(section.key, path_); });
             section != settings.sections.end()) {
    // After the section's last line that is not blank, so that its blank lines still part it from
    // the next one.
    size_t at = section->end;
    while (at > section->header + 1 && IsBlank(settings.lines[at - 1])) --at;
    InsertLine(settings, at, std::string(name) + "=" + Escape(value));
  } else {
    const size_t count = settings.lines.size();
    if (count > 0 && !IsBlank(settings.lines.back())) InsertLine(settings, count, "");
    InsertLine(settings, settings.lines.size(), "[" + path_ + "]");
    InsertLine(settings, settings.lines.size(), std::string(name) + "=" + Escape(value));
  }

  std::string text;
  for (const std::string& line : settings.lines) text += line;
  return ReplaceFile(FilePath(), AsBytes(text)) == kNoError;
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
