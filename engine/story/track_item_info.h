#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/story/track.h"
#include "engine/title/title_attributes.h"
#include "platform/media/media_time.h"
#include "platform/os/packed_dib.h"

namespace engine {

// A panel's copy of one item of any track. The story fills the fields that apply to the item and
// leaves the others as they were.
struct TrackItemInfo {
  media::Time start = 0;   // In story time.
  media::Time length = 0;  // Of a clip's whole source, or of the title.
  media::Time in_point = 0;
  media::Time out_point = 0;
  media::Time overlap_before = 0;  // The effective transitions with the neighbouring clips.
  media::Time overlap_after = 0;
  std::string path;
  std::string name;                                // A clip's name, or the title's text.
  int32_t level = 0;                               // 0 to 200; 100 leaves the sound unchanged.
  std::shared_ptr<const os::PackedDib> thumbnail;  // Null when there is none.
  TitleAttributes title_attributes;
  int32_t motion = 0;
  uint32_t alignment = 0;
  media::Time fade_in = 0;
  media::Time fade_out = 0;
};

}  // namespace engine
