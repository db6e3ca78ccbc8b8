#pragma once

#include <cstdint>
#include <optional>

#include "engine/story/track.h"
#include "platform/ui/message.h"

namespace editor {

// Names one item of the story in a message word: the column in the low 16 bits, the track in the
// high 16. Both are signed, and a negative one stands for that of the selected item.
struct StoryItemRef {
  // As an insert position: after the last item.
  static constexpr int kAppend = 0x7FFF;

  static constexpr StoryItemRef Selected() { return {engine::Track::None, -1}; }

  static constexpr StoryItemRef FromParam(intptr_t param) {
    return {engine::Track{static_cast<int16_t>(ui::HighWord(param))},
            static_cast<int16_t>(ui::LowWord(param))};
  }

  constexpr intptr_t ToParam() const {
    return static_cast<int32_t>(ui::MakeParam(column, static_cast<int>(track)));
  }

  // With the selection filled in; nothing when that is asked for and there is none.
  constexpr std::optional<StoryItemRef> Resolve(StoryItemRef selection) const {
    const StoryItemRef item{track < engine::Track::Video ? selection.track : track,
                            column < 0 ? selection.column : column};
    if (item.track < engine::Track::Video || item.column < 0) return std::nullopt;
    return item;
  }

  bool operator==(const StoryItemRef&) const = default;

  engine::Track track = engine::Track::None;
  int column = -1;
};

}  // namespace editor
