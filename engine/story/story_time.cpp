// Where a story's items lie in time, and which of them plays when. Nothing is cached.

#include <algorithm>

#include "engine/story/story_project.h"

namespace engine {

using media::Time;

int CStoryProject::CountValidClips() const { return PresentClipsBefore(GetClipCount()); }

CMediaClip* CStoryProject::GetValidClip(int present_index) const {
  for (const auto& clip : tracks_.clips[0]) {
    // The count goes down only for present clips, since && skips it for the others. A negative
    // index never meets 0 and ends in null.
    if (clip->IsValid() && present_index-- == 0) return clip.get();
  }
  return nullptr;
}

Time CStoryProject::GetTransitionLength(int present_index) const {
  const std::vector<ClipPlace> places = PlacePresentClips();
  if (present_index < 0 || present_index >= std::ssize(places)) return 0;
  return places[present_index].transition;
}

Time CStoryProject::GetItemStart(int index, Track track) const {
  if (track == Track::Video) return PlaceOf(index).start;
  const auto extent = ExtentOf(index, track);
  return extent ? extent->start : 0;
}

Time CStoryProject::GetTrackLength(Track track) const {
  // The index just past the last clip has no clip, so its place is the end of the last present
  // one, or 0 for an empty track.
  if (track == Track::Video) return PlaceOf(GetClipCount()).start;
  // Takes the last item as the one that ends last, so it relies on the items being in time order.
  const auto last = ExtentOf(GetItemCount(track) - 1, track);
  return last ? last->end() : 0;
}

int CStoryProject::FindClipAtTime(Time time, Time& offset) const {
  const std::vector<ClipPlace> places = PlacePresentClips();
  // Finds the first clip that ends after the time, so an overlap goes to the outgoing clip and an
  // exact end to the next one. With clips at 0 to 100 and 80 to 200, time 90 gives clip 0 at
  // offset 90, and time 100 gives clip 1 at offset 20.
  const auto place = std::ranges::upper_bound(places, time, {}, &ClipPlace::end);
  if (time < 0 || place == places.end()) return -1;
  offset = time - place->start;
  return static_cast<int>(place - places.begin());
}

int CStoryProject::FindTransitionClipAtTime(Time time, Time& offset) const {
  Time outgoing_offset = 0;
  const int outgoing = FindClipAtTime(time, outgoing_offset);
  if (outgoing < 0) return -1;
  const ClipPlace place = PlacePresentClips()[outgoing];
  // Without a transition this equals the clip's end, which the time has not reached, so the answer
  // is -1. The last clip has no transition, so the index after the outgoing one is always a
  // present clip.
  const Time incoming_start = place.end - place.transition;
  if (time < incoming_start) return -1;
  offset = time - incoming_start;
  return outgoing + 1;
}

int CStoryProject::FindAudioItemAtTime(Time block_start, Time block_end, Time& offset_start,
                                       Time& offset_end, Time& lead, Track track,
                                       int first_index) const {
  const Time video_end = GetTrackLength(Track::Video);
  if (block_start >= video_end) return -1;
  for (int index = first_index; const auto item = ExtentOf(index, track); ++index) {
    if (block_end < item->start || block_start >= item->end()) continue;
    offset_start = std::max<Time>(block_start - item->start, 0);
    lead = std::max<Time>(item->start - block_start, 0);
    // The sound stops with the block, the item or the video, whichever is first. For a block from
    // 100 to 200, an item from 150 to 400 and a video end of 180, the offsets are 0 to 30 and the
    // lead is 50. An item that starts after the video's end gets an empty part, not a negative
    // one.
    offset_end =
        std::max(std::min({block_end, item->end(), video_end}) - item->start, offset_start);
    return index;
  }
  return -1;
}

int CStoryProject::FindTitleAtTime(Time time, Time& offset) const {
  if (time >= GetTrackLength(Track::Video)) return -1;
  for (int index = 0; const auto title = ExtentOf(index, Track::Titles); ++index) {
    if (time < title->start || time >= title->end()) continue;
    offset = time - title->start;
    return index;
  }
  return -1;
}

int CStoryProject::FindTitleSlot(Time time, Time length, Time& slot_start) const {
  Time previous_end = 0;
  int index = 0;
  for (; const auto title = ExtentOf(index, Track::Titles); ++index) {
    if (title->start > time) {
      // The wanted time is kept if the title fits there, else the gap is tried from its beginning.
      // With titles at 20 to 40 and 70 to 100 and time 50, length 25 goes to 40 as index 1, while
      // length 50 fits neither way and goes to 100 as index 2.
      slot_start = time > previous_end && title->start - time >= length ? time : previous_end;
      if (title->start - slot_start >= length) return index;
    }
    previous_end = title->end();
  }
  slot_start = std::max(time, previous_end);
  return index;
}

std::optional<CStoryProject::Extent> CStoryProject::ExtentOf(int index, Track track) const {
  if (const CMediaClip* clip = GetClip(index, track)) {
    return Extent{clip->GetStart(), clip->GetSpan()};
  }
  const CStoryTitle* title = track == Track::Titles ? GetTitleItem(index) : nullptr;
  // The empty result is what ends the search loops over audio items and titles.
  if (!title) return {};
  return Extent{title->GetStart(), title->GetLength()};
}

std::vector<ClipPlace> CStoryProject::PlacePresentClips() const {
  std::vector<ClipSpan> spans;
  for (const auto& clip : tracks_.clips[0]) {
    // Missing clips are left out altogether, so the clips on either side of one become neighbours
    // and share a transition.
    if (clip->IsValid()) spans.push_back({clip->GetSpan(), clip->GetTransitionLength()});
  }
  return PlaceClips(spans);
}

int CStoryProject::PresentClipsBefore(int index) const {
  const ClipList& clips = tracks_.clips[0];
  // The clip at the index is not counted, so for a present clip the result is its own index among
  // the present ones. The clamp lets callers pass an index past the end.
  return static_cast<int>(std::ranges::count_if(
      clips.begin(), clips.begin() + std::clamp(index, 0, GetClipCount()), &CMediaClip::IsValid));
}

ClipPlace CStoryProject::PlaceOf(int index) const {
  const std::vector<ClipPlace> places = PlacePresentClips();
  const int present_index = PresentClipsBefore(index);
  const CMediaClip* clip = GetClip(index);
  if (clip && clip->IsValid()) return places[present_index];
  if (places.empty()) return {};
  // A missing clip gets an empty place where the next present clip starts, or at the end of the
  // last one when none follows.
  const Time start =
      present_index < std::ssize(places) ? places[present_index].start : places.back().end;
  return {start, start, 0};
}

Time CStoryProject::OverlapBefore(int index) const {
  const CMediaClip* clip = GetClip(index);
  // For the first present clip this asks for index -1, which gives 0.
  return clip && clip->IsValid() ? GetTransitionLength(PresentClipsBefore(index) - 1) : 0;
}

}  // namespace engine
