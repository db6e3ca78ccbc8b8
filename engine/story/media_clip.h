#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/media_time.h"
#include "platform/os/file.h"
#include "platform/os/packed_dib.h"
#include "platform/os/record.h"

namespace engine {

class CMediaStreamReader;

// A clip of the video track or an item of an audio track: the part of a source file between two
// points, and how it is to be played. It keeps no file open between calls.
class CMediaClip {
 public:
  static constexpr int kOpenFailed = -1;
  static constexpr int32_t kUnchangedVolume = 100;

  // 0, or kOpenFailed when the file lacks the picture or the sound that is asked for.
  int Open(const std::string& path, bool make_thumbnail, bool audio_only);

  // Notes whether the file is still there, takes over its new length and thumbnail when it has
  // changed, and holds the in and out points inside the clip.
  void Refresh();
  bool IsValid() const { return present_; }
  bool IsNotAsfFile() const;

  const std::string& GetPath() const { return path_; }
  const std::string& GetName() const { return name_; }
  media::Time GetLength() const { return length_; }

  // An in point before the start or at or past the end becomes 0, and an out point at or past the
  // end becomes the length.
  void SetInOut(media::Time in, media::Time out);
  media::Time GetInPoint() const { return in_; }
  media::Time GetOutPoint() const { return out_; }
  media::Time GetSpan() const { return out_ - in_; }

  // The place of an audio item on its track.
  media::Time GetStart() const { return start_; }
  void SetStart(media::Time start) { start_ = start; }

  // A percentage, 0 to 200 from the editor; a project file may hold any value.
  int32_t GetVolume() const { return level_; }
  void SetVolume(int32_t level) { level_ = level; }
  media::Time GetFadeIn() const { return fade_in_; }
  void SetFadeIn(int32_t time) { fade_in_ = time; }
  media::Time GetFadeOut() const { return fade_out_; }
  void SetFadeOut(int32_t time) { fade_out_ = time; }

  // The transition into the next clip, as requested.
  uint32_t GetTransitionEffect() const { return transition_effect_; }
  void SetTransitionEffect(uint32_t code) { transition_effect_ = code; }
  media::Time GetTransitionLength() const { return transition_length_; }
  void SetTransitionLength(media::Time length) { transition_length_ = length; }

  // A BMP file laid over the clip's beginning or, with a negative duration, its end. The empty path
  // removes it.
  void SetTitlePicture(const std::string& path);
  const std::string& GetTitlePicture() const { return title_picture_; }
  media::Time GetTitlePictureDuration() const { return title_picture_duration_; }
  void SetTitlePictureDuration(media::Time duration) { title_picture_duration_ = duration; }

  // The title picture at this size, in rows without padding; empty when there is none to be read.
  os::PackedDib LoadTitlePicture(int width, int height) const;

  // The in-point frame with the title picture over it; null when there is none.
  std::shared_ptr<const os::PackedDib> GetThumbnail() const;

  // Makes the thumbnail again when the in point has moved since; true when it had.
  bool UpdateThumbnail();

  void SetRecordingId(int32_t id);

  // True for a TV recording.
  bool GetRecordingId(int32_t* id = nullptr) const;

  // The size includes the reserved tail, which WriteRecord leaves to the caller.
  size_t RecordSize() const;
  void WriteRecord(os::RecordWriter& writer) const;

  // Both read into a new clip and check it against its file. They give false for a record that is
  // short, unterminated or holds impossible times; a missing file is no failure.
  [[nodiscard]] bool ReadRecordV1(os::ByteView record, bool has_recording_flag);
  [[nodiscard]] bool ReadRecordV2(os::ByteView record, bool audio_only);

 private:
  void MakeThumbnail(CMediaStreamReader& reader);
  void ComposeTitleThumbnail();
  bool ReadRecord(os::ByteView record, bool has_sound_fields, bool has_recording_flag);
  // Gives a clip whose points hold nothing of it, or less than a frame of its file's video, the
  // frame at its in point.
  void KeepAFrame();
  // Takes the video's own length where the stored one cannot be the file's.
  void CheckLength();

  std::string path_;
  std::string name_;
  bool audio_only_ = false;
  bool present_ = true;
  uint32_t modified_ = 0;  // The file's, in seconds since 1970.
  // The file as last measured; not known of a clip read from a project, whose record keeps only
  // the second of the change.
  std::optional<os::FileStatus> measured_;
  media::Time length_ = 0;
  bool video_checked_ = false;  // The file has been seen to hold video, its length checked.
  media::Time in_ = 0;
  media::Time out_ = 0;
  media::Time start_ = 0;
  int32_t level_ = kUnchangedVolume;
  media::Time fade_in_ = 0;
  media::Time fade_out_ = 0;
  media::Time transition_length_ = 0;
  uint32_t transition_effect_ = 0;
  std::string title_picture_;
  media::Time title_picture_duration_ = 0;
  std::shared_ptr<const os::PackedDib> thumbnail_;
  std::shared_ptr<const os::PackedDib> composed_thumbnail_;
  bool thumbnail_stale_ = false;
  bool is_recording_ = false;
  int32_t recording_id_ = 0;
};

}  // namespace engine
