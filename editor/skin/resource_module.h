#pragma once

#include <QImage>
#include <map>
#include <string_view>

#include "editor/skin/skin_ids.h"
#include "platform/os/module.h"
#include "platform/os/record.h"

namespace editor {

constexpr std::string_view kSkinModuleName = "VendaroRes.dll";

// Where the skin's pictures and layouts come from. The one living instance serves the whole
// process; without one, nothing is found and the editor runs unskinned.
class CResourceModule {
 public:
  // Until LoadModule, lookups search the program's own resources.
  CResourceModule();
  ~CResourceModule();
  CResourceModule(const CResourceModule&) = delete;
  CResourceModule& operator=(const CResourceModule&) = delete;

  // After a failure every lookup finds nothing.
  bool LoadModule(std::string_view name);

  // The resource's bytes, valid while the module is loaded; empty when there is none.
  static os::ByteView FindImageBitmap(SkinBitmap id);
  static os::ByteView FindPanelControl(SkinLayout id);

  // The bitmap ready to draw, decoded at its first use; null when there is none.
  static QImage FindImage(SkinBitmap id);

 private:
  static os::ByteView Find(std::string_view type, uint32_t id);

  static inline CResourceModule* instance_ = nullptr;

  os::Module module_ = os::Module::Self();
  std::map<SkinBitmap, QImage> images_;
};

}  // namespace editor
