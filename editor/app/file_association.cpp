/*
 * Registers the extension, its class and the icon as keys under the classes root.
 */
#include "editor/app/file_association.h"

#include "editor/protocol/string_table.h"
#include "platform/os/module.h"

namespace editor {

void RegisterFileAssociation() {
  const std::string class_name = LoadString(StringId::AssociatedClass);
  const std::pair<std::string, std::string> keys[] = {
      {LoadString(StringId::AssociatedExtension), class_name},
      {class_name, class_name},
      {LoadString(StringId::AssociatedIconKey), os::GetModulePath() + ",1"},
  };
  for (const auto& [path, value] : keys) {
    // The extension comes first, so where its key exists nothing is written and the present
    // association stands.
    if (os::RegKey::Open(os::RegRoot::ClassesRoot, path)) return;
    os::WriteRegStringByName(value, os::RegKey::Create(os::RegRoot::ClassesRoot, path));
  }
}

}  // namespace editor
