/*
 * Looks up items in a story's tracks and handles the project as a whole: checking clips against
 * their files, saving and opening. The item getters answer an index that names nothing with null,
 * and the other methods rely on that instead of testing indexes again. Save and Open share path_,
 * which a path passed in replaces before any file is touched, and they clear modified_ only once
 * the file work has succeeded.
 */
#include "engine/story/story_project.h"

#include <algorithm>
#include <new>

#include "engine/story/project_file.h"
#include "platform/os/file.h"

namespace engine {
namespace {

// No larger project is opened, so none is saved either.
constexpr int64_t kLargestProjectFile = INT32_MAX;

}  // namespace

// The clip can be changed through the result although the method is const, but that does not mark
// the story as modified; EditClip does.
CMediaClip* CStoryProject::GetClip(int index, Track track) const {
  if (track == Track::Titles || index < 0 || index >= GetItemCount(track)) return nullptr;
  return tracks_.clips[static_cast<size_t>(track)][index].get();
}

CStoryTitle* CStoryProject::GetTitleItem(int index) const {
  return index >= 0 && index < GetItemCount(Track::Titles) ? tracks_.titles[index].get() : nullptr;
}

int CStoryProject::GetItemCount(Track track) const {
  if (track == Track::Titles) return static_cast<int>(tracks_.titles.size());
  const auto number = static_cast<size_t>(track);
  // A track number beyond the array counts as empty, so GetClip refuses every index on it.
  return number < tracks_.clips.size() ? static_cast<int>(tracks_.clips[number].size()) : 0;
}

// Fills in only the fields that suit the kind of item. The others keep what the caller had in
// them, except the thumbnail, which is cleared first so that a title or a wrong index never shows
// an earlier one.
void CStoryProject::GetItemInfo(int index, TrackItemInfo& info, Track track) const {
  info.thumbnail = nullptr;
  if (const CMediaClip* clip = GetClip(index, track)) {
    info.start = GetItemStart(index, track);
    info.length = clip->GetLength();
    info.in_point = clip->GetInPoint();
    info.out_point = clip->GetOutPoint();
    info.overlap_before = OverlapBefore(index);
    info.overlap_after = PlaceOf(index).transition;
    info.path = clip->GetPath();
    info.name = clip->GetName();
    info.level = clip->GetVolume();
    info.fade_in = clip->GetFadeIn();
    info.fade_out = clip->GetFadeOut();
    info.thumbnail = clip->GetThumbnail();
  } else if (const CStoryTitle* title = GetTitleItem(index); title && track == Track::Titles) {
    // GetTitleItem looks at the index alone. Without the test of the track, index 2 on a track
    // with one clip could answer with the third title.
    info.start = title->GetStart();
    info.length = title->GetLength();
    info.name = title->GetText();
    info.title_attributes = title->GetAttributes();
    info.motion = title->GetMotion();
    info.alignment = title->GetAlign();
  }
}

void CStoryProject::GetTitle(int index, TitleAttributes& attributes, std::string& text,
                             int32_t& motion, uint32_t& alignment, Time& lead_in,
                             Time& lead_out) const {
  const CStoryTitle* title = GetTitleItem(index);
  if (!title) return;
  attributes = title->GetAttributes();
  text = title->GetText();
  motion = title->GetMotion();
  alignment = title->GetAlign();
  lead_in = title->GetLeadIn();
  lead_out = title->GetLeadOut();
}

bool CStoryProject::ContainsFile(const std::string& path) const {
  const auto is_the_file = [&path](const std::string& used) {
    return os::NameTheSameFile(used, path);
  };
  return std::ranges::any_of(tracks_.clips, [&](const ClipList& clips) {
    return std::ranges::any_of(clips, [&](const auto& clip) {
      return is_the_file(clip->GetPath()) || is_the_file(clip->GetTitlePicture());
    });
  });
}

// False when a file has gone since the last check. A clip that was missing before does not count
// again, so each loss is reported once. The loop does not stop at a loss, as the remaining clips
// need their refresh too.
bool CStoryProject::RefreshClips() {
  bool none_gone = true;
  for (const ClipList& clips : tracks_.clips) {
    for (const auto& clip : clips) {
      const bool was_present = clip->IsValid();
      clip->Refresh();
      if (was_present && !clip->IsValid()) none_gone = false;
    }
  }
  return none_gone;
}

bool CStoryProject::UpdateThumbnails() {
  bool any = false;
  for (const auto& clip : tracks_.clips[0]) {
    // No early exit at the first change, because UpdateThumbnail does the work as well as
    // reporting it.
    if (clip->IsValid() && clip->UpdateThumbnail()) any = true;
  }
  return any;
}

ProjectResult CStoryProject::Save(const std::string& path) {
  if (!path.empty()) path_ = path;
  if (path_.empty()) return ProjectResult::Ok;
  try {
    const os::Bytes file = WriteProjectFile(tracks_);
    if (std::ssize(file) > kLargestProjectFile || os::ReplaceFile(path_, file) != os::kNoError) {
      return ProjectResult::NotSaved;
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory while the bytes are built counts as an ordinary failure, and the story
    // remains marked as modified.
    return ProjectResult::NotSaved;
  }
  modified_ = false;
  return ProjectResult::Ok;
}

ProjectResult CStoryProject::Open(const std::string& path) {
  if (!path.empty()) path_ = path;
  if (path_.empty()) return ProjectResult::Ok;
  try {
    os::Bytes file;
    if (os::ReadWholeFile(path_, file, kLargestProjectFile) != os::kNoError) {
      return ProjectResult::NotOpened;
    }
    std::optional<StoryTracks> tracks = ReadProjectFile(file);
    if (!tracks) return ProjectResult::NotOpened;
    // The items are added behind those already in the story, not put in their place. This begins
    // only after the whole file has been read, so a file that is refused leaves the tracks as they
    // were.
    for (size_t track = 0; track < tracks_.clips.size(); ++track) {
      std::ranges::move(tracks->clips[track], std::back_inserter(tracks_.clips[track]));
    }
    std::ranges::move(tracks->titles, std::back_inserter(tracks_.titles));
  } catch (const std::bad_alloc&) {
    return ProjectResult::NotOpened;
  }
  modified_ = false;
  return ProjectResult::Ok;
}

}  // namespace engine
