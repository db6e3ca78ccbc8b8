#pragma once

#include <string>
#include <string_view>

#include "platform/os/registry.h"

// The editor's table of texts. The names of the effects are in engine/picture.
namespace editor {

enum class StringId {
  MovieFormat = 1,
  TitlePictureFormat = 2,
  TvRecordingFormat = 3,
  EffectFormat = 4,
  StoryListFormat = 5,
  InstanceName = 502,
  SettingsKey = 503,
  AlbumRootValue = 504,
  LastAlbumValue = 612,
  MessageBase = 1000,  // The text of message n is MessageBase + n.
  AssociatedExtension = 1009,
  AssociatedClass = 1010,
  AssociatedIconKey = 1011,
};

// Empty when the table has no such text.
std::string LoadString(StringId id);

// os::ReadRegStringByName and os::WriteRegStringByName, with the value's name from the table.
void ReadRegString(std::string& value, const os::RegKey& key, StringId name);
void WriteRegString(std::string_view value, const os::RegKey& key, StringId name);

}  // namespace editor
