/*
 * Lays the clips out in one forward pass, pulling each back by the transition before it, so that
 * every limit builds on the previous clip's result.
 */
#include "engine/story/time_model.h"

#include <algorithm>

namespace engine {

using media::Time;

std::vector<ClipPlace> PlaceClips(std::span<const ClipSpan> clips) {
  // A stored clip may have its points the wrong way round; it then takes no time.
  const auto span_of = [clips](size_t i) {
    return i < clips.size() ? std::max<Time>(clips[i].span, 0) : 0;
  };
  std::vector<ClipPlace> places;
  ClipPlace previous;
  for (size_t i = 0; i < clips.size(); ++i) {
    const Time start = previous.end - previous.transition;
    // Never negative, because the previous transition was held to this clip's span. Spans of 100,
    // 60 and 80 that all ask for the longest get 60, 0 and 0: the first transition uses up the
    // second clip.
    const Time longest = std::min(span_of(i + 1), span_of(i) - previous.transition);
    const Time requested = clips[i].requested_transition;
    previous = {
        start, start + span_of(i),
        requested == kLongestTransition ? longest : std::clamp<Time>(requested, 0, longest)};
    places.push_back(previous);
  }
  return places;
}

Time EffectiveTransitionLength(std::span<const ClipSpan> clips, int index) {
  return index >= 0 && index < std::ssize(clips) ? PlaceClips(clips)[index].transition : 0;
}

}  // namespace engine
