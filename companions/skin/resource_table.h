#pragma once

#include <cstddef>
#include <cstdint>

// What a resource module exports: one table of numbered blocks of bytes, which stay valid while the
// module is loaded.
namespace companions {

constexpr const char* kImageBitmapType = "IMAGEBITMAP";
constexpr const char* kPanelControlType = "PANELCONTROL";

struct Resource {
  const char* type;
  uint32_t id;
  const uint8_t* bytes;
  size_t size;
};

struct ResourceTable {
  const Resource* resources;
  size_t count;
};

// The name under which the module exports its `const ResourceTable`.
constexpr const char* kResourceTableSymbol = "resource_table";

}  // namespace companions
