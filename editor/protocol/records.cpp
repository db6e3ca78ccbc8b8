/*
 * Derives a clip's whole-number percentages from its times.
 */
#include "editor/protocol/records.h"

namespace editor {

void StoryItemInfo::UpdatePercentages() {
  const auto percent = [this](media::Time value) {
    // Half the length rounds to nearest: 2000 of 3000 gives 67, not 66.
    return static_cast<int16_t>(length == 0 ? 0 : (value * 100 + length / 2) / length);
  };
  in_percent = percent(in_point);
  out_percent = percent(out_point);
  overlap_before_percent = percent(overlap_before);
  overlap_after_percent = percent(overlap_after);
}

}  // namespace editor
