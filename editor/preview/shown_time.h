#pragma once

#include "platform/media/media_time.h"

namespace editor {

// The one rule by which every display of the editor shows a time or a span: the nearest whole
// frame, as every cut of the story falls on one, then cut to the display's own unit. So a clip's
// length, the part of it in use and the story's length agree wherever they are shown.
constexpr media::Time ShownTime(media::Time time) {
  return media::FrameToTime(media::TimeToFrame(time));
}

}  // namespace editor
