#pragma once

#include <QImage>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace companions {

struct LayoutButton {
  int id = 0;
  QRect rect;
  bool is_toggle = false;
  std::array<int, 4> bitmaps{};
  std::string tip;
};

// Everything that goes into the resource module, by id.
struct SkinResources {
  std::map<int, QImage> bitmaps;
  std::map<int, std::vector<LayoutButton>> layouts;
};

// Writes the module's source, resources.cpp, with the resources.bin that it includes, and each
// bitmap to pictures/. Throws std::runtime_error when a file cannot be written.
void WriteModuleSource(const SkinResources& resources, const std::string& folder);

}  // namespace companions
