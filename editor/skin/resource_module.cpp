/*
 * Looks up bitmaps and panel layouts by type and id in a loaded module's resource table. The
 * lookups are static and go through instance_, giving empty results while there is none. FindImage
 * keeps decoded pictures for later calls.
 */
#include "editor/skin/resource_module.h"

#include <span>

#include "companions/skin/resource_table.h"
#include "editor/skin/bitmap_resource.h"

namespace editor {

CResourceModule::CResourceModule() { instance_ = this; }

CResourceModule::~CResourceModule() {
  // A newer module may have taken over instance_, and must keep it when an older one goes.
  if (instance_ == this) instance_ = nullptr;
}

bool CResourceModule::LoadModule(std::string_view name) {
  // Cached pictures belong to the previous module and would otherwise be returned for the same
  // ids.
  images_.clear();
  module_ = os::Module::Load(name);
  return static_cast<bool>(module_);
}

os::ByteView CResourceModule::FindImageBitmap(SkinBitmap id) {
  return Find(companions::kImageBitmapType, static_cast<uint32_t>(id));
}

os::ByteView CResourceModule::FindPanelControl(SkinLayout id) {
  return Find(companions::kPanelControlType, static_cast<uint32_t>(id));
}

QImage CResourceModule::FindImage(SkinBitmap id) {
  if (!instance_) return {};
  const auto [entry, is_new] = instance_->images_.try_emplace(id);
  // A null result is kept too, so a missing bitmap is searched for only once per load.
  if (is_new) entry->second = DecodeBitmapResource(FindImageBitmap(id));
  return entry->second;
}

os::ByteView CResourceModule::Find(std::string_view type, uint32_t id) {
  if (!instance_) return {};
  const auto* table =
      instance_->module_.Find<const companions::ResourceTable>(companions::kResourceTableSymbol);
  if (!table) return {};
  for (const companions::Resource& resource : std::span(table->resources, table->count)) {
    if (resource.id == id && resource.type == type) return {resource.bytes, resource.size};
  }
  return {};
}

}  // namespace editor
