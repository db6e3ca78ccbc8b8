#pragma once

#include <optional>

#include "engine/story/story_tracks.h"
#include "platform/os/record.h"

// The project file: a magic, a version, and for each track a count and that many records, each
// behind its size. The two older versions have the video track only.
namespace engine {

os::Bytes WriteProjectFile(const StoryTracks& tracks);

// Nothing when the bytes are no project of a known version, or end early. An item whose own record
// is unreadable is left out.
std::optional<StoryTracks> ReadProjectFile(os::ByteView file);

}  // namespace engine
