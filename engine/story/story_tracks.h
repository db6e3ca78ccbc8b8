#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/story/media_clip.h"
#include "engine/title/story_title.h"

namespace engine {

using ClipList = std::vector<std::unique_ptr<CMediaClip>>;
using TitleList = std::vector<std::unique_ptr<CStoryTitle>>;

// The items of a story: all that a project file holds.
struct StoryTracks {
  std::array<ClipList, 3> clips;  // The video track and the two audio tracks.
  TitleList titles;
};

}  // namespace engine
