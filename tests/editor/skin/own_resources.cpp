/*
 * Serves bitmaps and other resources from memory through a table exported by the test program,
 * which each test fills and the destructor empties.
 */
#include "tests/editor/skin/own_resources.h"

#include <list>

#include "companions/skin/resource_table.h"
#include "platform/ui/graphics.h"

extern "C" {
// C linkage and default visibility keep the plain name findable from outside.
[[gnu::visibility("default")]] companions::ResourceTable resource_table{};
}

namespace test {
namespace {

// A list, because its elements stay put while resources holds pointers to their bytes.
std::list<os::Bytes> blocks;
std::vector<companions::Resource> resources;

}  // namespace

OwnResourcesTest::~OwnResourcesTest() {
  resource_table = {};
  resources.clear();
  blocks.clear();
}

editor::SkinBitmap OwnResourcesTest::AddPlainBitmap(uint32_t id, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(ColorOf(id));
  return AddBitmap(id, image);
}

editor::SkinBitmap OwnResourcesTest::AddBitmap(uint32_t id, const QImage& image) {
  AddResource(companions::kImageBitmapType, id, ui::ToDib(image).ToBmp());
  return editor::SkinBitmap{id};
}

void OwnResourcesTest::AddResource(const char* type, uint32_t id, os::Bytes bytes) {
  const os::Bytes& block = blocks.emplace_back(std::move(bytes));
  resources.push_back({type, id, block.data(), block.size()});
  // Set again after each addition, since a growing vector may move its data.
  resource_table = {resources.data(), resources.size()};
}

}  // namespace test
