#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/story/output_settings.h"
#include "engine/story/output_views.h"
#include "engine/story/story_tracks.h"
#include "engine/story/time_model.h"
#include "engine/story/track.h"
#include "engine/story/track_item_info.h"
#include "platform/os/file.h"

namespace engine {

// The numbers are those of the messages that the editor shows.
enum class InsertResult { CannotOpen = -1, Ok = 0, TrackFull = 1 };
enum class ProjectResult { Ok = 0, NotSaved = 2, NotOpened = 3 };

// The story being edited: a video track, two audio tracks and a title track.
//
// Editing addresses an item by its index in its track; an index without an item changes nothing. A
// clip whose file is missing keeps its index but takes no time, and the operations that say so
// count present clips only. Edits are made on the user-interface thread, never during an output.
class CStoryProject {
 public:
  using Time = media::Time;

  static constexpr int kMostClips = 30;

  // In place of an in or out point: leave it where it is.
  static constexpr Time kKeep = -1;

  // Items. The pointers are null for an index without an item.
  CMediaClip* GetClip(int index, Track track = Track::Video) const;
  CStoryTitle* GetTitleItem(int index) const;
  int GetClipCount() const { return GetItemCount(Track::Video); }
  int GetItemCount(Track track) const;
  void GetItemInfo(int index, TrackItemInfo& info, Track track) const;
  void GetTitle(int index, TitleAttributes& attributes, std::string& text, int32_t& motion,
                uint32_t& alignment, Time& lead_in, Time& lead_out) const;

  // True when the story uses the file in any way, under this path or another.
  bool ContainsFile(const std::string& path) const;

  // Looks again at the files of all clips and sounds. False when one that was present has gone.
  bool RefreshClips();

  // True when any thumbnail was made again.
  bool UpdateThumbnails();

  // The selection is only kept here; -1 and Track::None mean that there is none.
  int GetSelectedIndex() const { return selected_index_; }
  void SetSelectedIndex(int index) { selected_index_ = index; }
  Track GetSelectedTrack() const { return selected_track_; }
  void SetSelectedTrack(Track track) { selected_track_ = track; }

  // Editing.
  InsertResult InsertClip(const std::string& path, int index, int& new_index, Track track);

  // Puts a five-second title into the first gap for it and gives its index.
  int InsertTitle(Time time);

  // Gives the number of items left on the track.
  int RemoveItem(int index, Track track);

  // Gives the clip's new index.
  int MoveClip(int from, int to);

  void SetItemStart(int index, Time start, Track track, bool keep_between);
  void SetTitleLength(int index, Time length, Track track);

  // The points become whole frames, at least one apart. An audio item's start moves with its in
  // point, and its neighbours cut it short.
  void SetItemTrim(int index, Time in, Time out, Track track);
  void SetItemVolume(int index, int32_t level, Track track);
  void SetItemFades(int index, Time fade_in, Time fade_out, Track track);
  void SetClipTitlePicture(int index, const std::string& path);
  void SetClipTitlePictureDuration(int index, Time duration);
  void SetTransition(int index, uint32_t effect_code, Time length);
  void SetClipRecordingId(int index, int32_t id);
  void UpdateTitle(int index, const TitleAttributes& attributes, const std::string& text,
                   int32_t motion, uint32_t alignment, Time lead_in, Time lead_out);

  // The project file. An empty path stands for the one last used. A failure leaves the tracks, and
  // the file as it was before, untouched.
  ProjectResult Save(const std::string& path);
  ProjectResult Open(const std::string& path);
  const std::string& GetPath() const { return path_; }
  bool IsModified() const { return modified_; }

  // Renders the story into a movie file and returns when that is over. Done means that the file is
  // whole and closed; after Cancelled it is playable. A file that the story uses is refused.
  // `file_left`, where given, receives the file as the output left it when the output created or
  // emptied it, and nothing when it never did: a refused output has not touched the file.
  OutputResult Output(const OutputSettings& settings, const OutputViews& views = {},
                      std::optional<os::FileStatus>* file_left = nullptr);

  // Story time. An output sets its own frame period while it runs.
  Time GetFramePeriod() const { return frame_period_; }
  void SetFramePeriod(Time period) { frame_period_ = period; }
  int32_t TimeToFrame(Time time) const { return media::TimeToFrame(time, frame_period_); }
  Time FrameToTime(int64_t frame) const { return media::FrameToTime(frame, frame_period_); }
  Time GetTrackLength(Track track) const;

  // A missing clip starts where the next present one does.
  Time GetItemStart(int index, Track track) const;

  // These count present clips only. The lookups give -1 for none, and offsets from the in point.
  int CountValidClips() const;
  CMediaClip* GetValidClip(int present_index) const;
  Time GetTransitionLength(int present_index) const;

  // During a transition, the first finds the outgoing clip and the second the incoming one.
  int FindClipAtTime(Time time, Time& offset) const;
  int FindTransitionClipAtTime(Time time, Time& offset) const;

  // The first item from `first_index` on that sounds in the block, or -1: the offsets of the part
  // that does, and how far into the block that part begins.
  int FindAudioItemAtTime(Time block_start, Time block_end, Time& offset_start, Time& offset_end,
                          Time& lead, Track track, int first_index = 0) const;
  int FindTitleAtTime(Time time, Time& offset) const;

  // The index and the start that a new title would get.
  int FindTitleSlot(Time time, Time length, Time& slot_start) const;

 private:
  // The stretch of story time that an audio item or a title takes.
  struct Extent {
    Time start;
    Time length;

    Time end() const { return start + length; }
  };

  std::optional<Extent> ExtentOf(int index, Track track) const;
  std::vector<ClipPlace> PlacePresentClips() const;
  int PresentClipsBefore(int index) const;
  ClipPlace PlaceOf(int index) const;
  Time OverlapBefore(int index) const;

  Time WholeFrames(Time time) const;
  CMediaClip* EditClip(int index, Track track = Track::Video);
  CStoryTitle* EditTitle(int index);
  Time KeptBetweenNeighbours(int index, Time start, Track track) const;
  void TrimAudioItem(int index, Time in, Time out, Track track);

  StoryTracks tracks_;
  int selected_index_ = -1;
  Track selected_track_ = Track::None;
  bool modified_ = false;
  std::string path_;
  Time frame_period_ = media::kFramePeriod;
};

}  // namespace engine
