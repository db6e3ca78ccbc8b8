#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/media_time.h"
#include "platform/os/packed_dib.h"

// The records that travel with the messages between the main dialog and its panels.
namespace editor {

// One video clip as the storyboard draws it.
struct StoryItemInfo {
  // Works the four percentages out from the times.
  void UpdatePercentages();

  std::string name;
  std::shared_ptr<const os::PackedDib> thumbnail;  // Null when there is none.
  int16_t in_percent = 0;                          // Of the length, like all the percentages.
  int16_t out_percent = 0;
  bool selected = false;
  bool has_title_picture = false;
  bool valid = false;                 // The clip's file is present.
  media::Time transition_length = 0;  // Asked for, into the next clip; -1 is as long as possible.
  uint32_t transition_effect = 0;
  int16_t overlap_before_percent = 0;
  int16_t overlap_after_percent = 0;
  media::Time overlap_before = 0;  // The effective transitions with the neighbouring clips.
  media::Time overlap_after = 0;
  media::Time length = 0;
  media::Time in_point = 0;
  media::Time out_point = 0;
};

// New times for the selected item. A title takes the start and the length, a clip all but the
// length.
struct ItemMarksRecord {
  static constexpr media::Time kKeep = -1;

  media::Time start = kKeep;
  media::Time length = kKeep;
  media::Time in_point = kKeep;
  media::Time out_point = kKeep;

  bool operator==(const ItemMarksRecord&) const = default;
};

struct TransitionDropRecord {
  media::Time duration = 0;  // -1 is as long as possible.
  uint32_t effect_code = 0;

  bool operator==(const TransitionDropRecord&) const = default;
};

}  // namespace editor
