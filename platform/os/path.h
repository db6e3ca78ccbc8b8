#pragma once

#include <string>
#include <string_view>

// Taking paths apart. Either separator counts, because project files may come from Windows.
namespace os {

// The name without its folder.
std::string GetFileName(std::string_view path);

// Everything in front of the name, with the separator; empty for a bare name.
std::string GetFolderOf(std::string_view path);

// The name without folder and extension.
std::string GetFileTitleOnly(std::string_view path);

// The name's extension in lower case and without the dot; empty when it has none.
std::string GetExtension(std::string_view path);

// The path itself when it is free, else the first free one with the name's trailing number counted
// up: temp0000.avi, temp0001.avi; take.avi, take1.avi.
std::string MakeNumberedFileName(const std::string& path);

}  // namespace os
