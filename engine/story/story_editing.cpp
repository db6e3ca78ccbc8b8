// The operations that change a story. None of them leaves an item with a negative start, an empty
// span, or a time that the project file's reader would refuse.

#include <algorithm>

#include "engine/story/story_project.h"
#include "engine/title/time_limit.h"

namespace engine {

using media::Time;

// The file is opened before the track is touched, so a failure leaves both the story and new_index
// as they were. An index outside the track is pulled in: with three items, 9 inserts at 3. The
// limit of kMostClips holds for the video track alone.
InsertResult CStoryProject::InsertClip(const std::string& path, int index, int& new_index,
                                       Track track) {
  const bool audio = IsAudioTrack(track);
  if (!audio && track != Track::Video) return InsertResult::CannotOpen;
  if (!audio && GetClipCount() >= kMostClips) return InsertResult::TrackFull;
  auto clip = std::make_unique<CMediaClip>();
  if (clip->Open(path, !audio, audio) != 0) return InsertResult::CannotOpen;

  ClipList& clips = tracks_.clips[static_cast<size_t>(track)];
  new_index = std::clamp(index, 0, GetItemCount(track));
  clips.insert(clips.begin() + new_index, std::move(clip));
  modified_ = true;
  return InsertResult::Ok;
}

int CStoryProject::InsertTitle(Time time) {
  constexpr Time kNewTitleLength = 5 * media::kSecond;
  Time start = 0;
  const int index = FindTitleSlot(LimitTime(time), kNewTitleLength, start);
  auto title = std::make_unique<CStoryTitle>();
  title->SetLength(kNewTitleLength);
  title->SetStart(std::clamp<Time>(start, 0, kLongestTime));
  tracks_.titles.insert(tracks_.titles.begin() + index, std::move(title));
  modified_ = true;
  return index;
}

// Gives the number of items left on the track, whether or not one was removed. EditClip finds
// nothing on the title track, which is how titles reach the second branch.
int CStoryProject::RemoveItem(int index, Track track) {
  if (EditClip(index, track)) {
    ClipList& clips = tracks_.clips[static_cast<size_t>(track)];
    clips.erase(clips.begin() + index);
  } else if (track == Track::Titles && EditTitle(index)) {
    tracks_.titles.erase(tracks_.titles.begin() + index);
  }
  return GetItemCount(track);
}

int CStoryProject::MoveClip(int from, int to) {
  if (!EditClip(from)) return from;
  ClipList& clips = tracks_.clips[0];
  // The target is the clip's position after the move. Of A, B, C, D, moving 0 to 2 takes A out
  // first and then inserts it at 2, which gives B, C, A, D. The upper limit, count - 1, is the end
  // of the list once the clip is out, so the insertion stays in range.
  to = std::clamp(to, 0, GetClipCount() - 1);
  auto clip = std::move(clips[from]);
  clips.erase(clips.begin() + from);
  clips.insert(clips.begin() + to, std::move(clip));
  return to;
}

void CStoryProject::SetItemStart(int index, Time start, Track track, bool keep_between) {
  // Finding an extent here is what lets the Edit calls below be dereferenced without a test of
  // their own.
  if (start < 0 || !ExtentOf(index, track)) return;
  start = LimitTime(start);
  if (keep_between && track != Track::Video) start = KeptBetweenNeighbours(index, start, track);
  if (track == Track::Titles) {
    EditTitle(index)->SetStart(start);
  } else {
    EditClip(index, track)->SetStart(start);
  }
}

// Only the neighbour on the side of the move sets a limit. An item of length 30 at 50, with the
// next one at 100, asked to start at 90, stops at 100 - 30 = 70. The last clamp is for a next item
// so near the beginning that the difference falls below 0.
Time CStoryProject::KeptBetweenNeighbours(int index, Time start, Track track) const {
  const Extent item = *ExtentOf(index, track);
  if (start < item.start) {
    if (const auto previous = ExtentOf(index - 1, track)) start = std::max(start, previous->end());
  } else if (const auto next = ExtentOf(index + 1, track)) {
    start = std::min(start, next->start - item.length);
  }
  return std::clamp<Time>(start, 0, kLongestTime);
}

// The order of the limits decides which one wins. The next title shortens the length first, and
// the lead-in and lead-out then raise it again: asked for 60 frames with 40 free and leads of 30
// and 20, the title gets 50. A length that comes out as 0 becomes one frame, so the span is never
// empty.
void CStoryProject::SetTitleLength(int index, Time length, Track track) {
  CStoryTitle* title = track == Track::Titles && length > 0 ? EditTitle(index) : nullptr;
  if (!title) return;
  length = WholeFrames(length);
  if (const auto next = ExtentOf(index + 1, track)) {
    length = std::min(length, next->start - title->GetStart());
  }
  length = std::max(length, title->GetLeadIn() + title->GetLeadOut());
  title->SetLength(length > 0 ? LimitTime(length) : frame_period_);
}

// A negative point means that this one stays as it is. Both points are worked out as frame
// numbers, the in point within 0 to frames - 1 and the out point within 1 to frames, so there is
// room for one frame at either end of the clip.
void CStoryProject::SetItemTrim(int index, Time in, Time out, Track track) {
  CMediaClip* clip = EditClip(index, track);
  if (!clip) return;
  const int32_t frames = std::max(TimeToFrame(clip->GetLength()), 1);
  int32_t first =
      std::clamp(TimeToFrame(in >= 0 ? LimitTime(in) : clip->GetInPoint()), 0, frames - 1);
  int32_t end = std::clamp(TimeToFrame(out >= 0 ? LimitTime(out) : clip->GetOutPoint()), 1, frames);
  // In a clip of 100 frames trimmed to 10 and 20, moving only the in point to 25 gives 19 to 20,
  // and moving only the out point to 5 gives 10 to 11.
  if (first >= end) {
    // An in point that is dragged against the out point stops there; otherwise the out point
    // yields.
    if (in >= 0 && out < 0) first = end - 1;
    end = first + 1;
  }
  if (IsAudioTrack(track)) {
    TrimAudioItem(index, FrameToTime(first), FrameToTime(end), track);
  } else {
    clip->SetInOut(FrameToTime(first), FrameToTime(end));
  }
}

// Where the neighbours leave no room at all, one frame of the item remains.
void CStoryProject::TrimAudioItem(int index, Time in, Time out, Track track) {
  CMediaClip& clip = *GetClip(index, track);
  const auto previous = ExtentOf(index - 1, track);
  const Time earliest = previous ? std::max<Time>(previous->end(), 0) : 0;
  // The start moves along with the in point, so the sound that remains keeps its place in the
  // story: an item at 100 whose in point goes from 10 to 30 now starts at 120.
  Time start = clip.GetStart() + in - clip.GetInPoint();
  // Lengthening to the left stops at the previous item's end, or at 0. The in point gives way by
  // the same amount as the start, which again keeps the sound in place.
  if (start < earliest) {
    in += earliest - start;
    start = earliest;
    // That shift can carry the in point up to the end of the part in use; it then falls back to
    // one frame before that end.
    const Time end = std::min(out, clip.GetLength());
    if (in >= end) in = std::max<Time>(end - frame_period_, 0);
  }
  if (const auto next = ExtentOf(index + 1, track)) {
    const Time room = next->start - start;
    out = std::min(out, in + (room > 0 ? room : frame_period_));
  }
  clip.SetStart(LimitTime(start));
  clip.SetInOut(in, out);
}

void CStoryProject::SetItemVolume(int index, int32_t level, Track track) {
  if (CMediaClip* clip = EditClip(index, track)) clip->SetVolume(level);
}

void CStoryProject::SetItemFades(int index, Time fade_in, Time fade_out, Track track) {
  CMediaClip* clip = EditClip(index, track);
  if (!clip) return;
  clip->SetFadeIn(static_cast<int32_t>(fade_in));
  clip->SetFadeOut(static_cast<int32_t>(fade_out));
}

void CStoryProject::SetClipTitlePicture(int index, const std::string& path) {
  if (CMediaClip* clip = EditClip(index)) clip->SetTitlePicture(path);
}

void CStoryProject::SetClipTitlePictureDuration(int index, Time duration) {
  if (CMediaClip* clip = EditClip(index)) clip->SetTitlePictureDuration(WholeFrames(duration));
}

void CStoryProject::SetTransition(int index, uint32_t effect_code, Time length) {
  CMediaClip* clip = EditClip(index);
  if (!clip) return;
  // kLongestTransition is recognised by its exact value, so it is stored without the rounding that
  // could change it.
  clip->SetTransitionLength(length == kLongestTransition ? length : WholeFrames(length));
  clip->SetTransitionEffect(effect_code);
}

void CStoryProject::SetClipRecordingId(int index, int32_t id) {
  if (CMediaClip* clip = EditClip(index)) clip->SetRecordingId(id);
}

void CStoryProject::UpdateTitle(int index, const TitleAttributes& attributes,
                                const std::string& text, int32_t motion, uint32_t alignment,
                                Time lead_in, Time lead_out) {
  CStoryTitle* title = EditTitle(index);
  if (!title) return;
  title->SetAttributes(attributes);
  title->SetText(text);
  title->SetMotion(motion);
  title->SetAlign(alignment);
  title->SetLeadIn(LimitTime(lead_in));
  title->SetLeadOut(LimitTime(lead_out));
}

Time CStoryProject::WholeFrames(Time time) const {
  return LimitTime(FrameToTime(TimeToFrame(LimitTime(time))));
}

// Changes to an existing clip fetch it here, which marks the story as modified once the clip is
// found, even if the new value equals the old one. A wrong index leaves the mark alone.
CMediaClip* CStoryProject::EditClip(int index, Track track) {
  CMediaClip* clip = GetClip(index, track);
  modified_ = modified_ || clip;
  return clip;
}

CStoryTitle* CStoryProject::EditTitle(int index) {
  CStoryTitle* title = GetTitleItem(index);
  modified_ = modified_ || title;
  return title;
}

}  // namespace engine
