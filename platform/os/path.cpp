#include "platform/os/path.h"

#include "platform/os/file.h"
#include "platform/os/text.h"

namespace os {
namespace {

size_t NameStart(std::string_view path) { return path.find_last_of("/\\") + 1; }

// Counting on the text keeps leading zeros and cannot overflow.
void CountUp(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string GetFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string GetFolderOf(std::string_view path) {
  return std::string(path.substr(0, NameStart(path)));
}

std::string GetFileTitleOnly(std::string_view path) {
  const std::string name = GetFileName(path);
  return name.substr(0, name.rfind('.'));
}

std::string GetExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : ToLower(name.substr(dot + 1));
}

std::string MakeNumberedFileName(const std::string& path) {
  const std::string title = GetFileTitleOnly(path);
  const size_t number_start = title.find_last_not_of("0123456789") + 1;
  const std::string front = GetFolderOf(path) + title.substr(0, number_start);
  const std::string extension = GetFileName(path).substr(title.size());

  std::string number = title.substr(number_start);
  std::string candidate = path;
  while (FileExists(candidate)) {
    CountUp(number);
    candidate.assign(front).append(number).append(extension);
  }
  return candidate;
}

}  // namespace os
