#pragma once

#include <span>
#include <vector>

#include "platform/media/media_time.h"

// Where the clips of the video track lie in story time. Each follows the one before, overlapped by
// the transition between them.
namespace engine {

// The requested transition length that asks for all that the two clips allow.
constexpr media::Time kLongestTransition = -1;

struct ClipSpan {
  media::Time span = 0;                  // Out point minus in point.
  media::Time requested_transition = 0;  // Into the next clip.
};

struct ClipPlace {
  media::Time start = 0;
  media::Time end = 0;
  media::Time transition = 0;  // The effective length: the next clip starts this long before `end`.
};

std::vector<ClipPlace> PlaceClips(std::span<const ClipSpan> clips);

// The requested length, limited to the next clip's span and to what the transition into this clip
// has left of its own. 0 for the last clip and for an index without a clip.
media::Time EffectiveTransitionLength(std::span<const ClipSpan> clips, int index);

}  // namespace engine
