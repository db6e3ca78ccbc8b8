/*
 * Steps back from the wanted time until a read no longer meets the end of the stream.
 */
#include "engine/media/frame_search.h"

#include <algorithm>

namespace engine {

using media::Time;

void ReadFrameNear(CMediaStreamReader& reader, Time time, const std::function<HRESULT()>& read) {
  constexpr Time kStepBack = media::kSecond / 2;
  Time duration = 0;
  reader.GetDuration(duration);
  for (time = std::min(time, duration);; time -= kStepBack) {
    reader.Seek(std::max<Time>(time, 0));
    // From 0.3 s the next step is -0.2 s, which seeks to 0 and is the last try.
    if (read() != MS_S_ENDOFSTREAM || time <= 0) return;
  }
}

}  // namespace engine
