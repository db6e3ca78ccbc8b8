#pragma once

#include "platform/media/media_time.h"

namespace editor {

// The rule by which the preview's displays show a time or a span: the nearest whole frame, as
// every cut of the story falls on one, then cut to the display's own unit. So a clip's length, the
// part of it in use and the story's length agree wherever they are shown. The trim fields are no
// such display: they show points as they are stored, to be typed over and applied back.
constexpr media::Time ShownTime(media::Time time) {
  return media::FrameToTime(media::TimeToFrame(time));
}

}  // namespace editor
