#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a folder holds, as full paths in name order. Links count as what they lead to, and names
// that begin with a dot are left out. A folder that cannot be read holds nothing.
namespace os {

std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListSubFolders(const std::string& folder);

// Whether the first path's name comes before the second's. Case decides only between equals.
bool InNameOrder(std::string_view a, std::string_view b);

}  // namespace os
