#include "engine/story/media_clip.h"

#include <algorithm>

#include "engine/media/media_stream_reader.h"
#include "engine/title/time_limit.h"
#include "platform/media/stream/file_summary.h"
#include "platform/os/file.h"
#include "platform/os/path.h"

namespace engine {

using media::Time;

int CMediaClip::Open(const std::string& path, bool make_thumbnail, bool audio_only) {
  path_ = path;
  audio_only_ = audio_only;
  in_ = 0;

  CMediaStreamReader reader;
  Time length = 0;
  if (Failed(audio_only ? reader.OpenAudio(path, nullptr) : reader.OpenVideo(path)) ||
      Failed(reader.GetDuration(length)) || length <= 1) {
    return kOpenFailed;
  }
  length_ = LimitTime(length);
  video_checked_ = true;
  out_ = length_ - 1;
  name_ = os::GetFileTitleOnly(path);
  if (make_thumbnail && !audio_only) MakeThumbnail(reader);
  measured_ = os::GetFileStatus(path);
  if (measured_) modified_ = static_cast<uint32_t>(measured_->modified_seconds);
  return 0;
}

void CMediaClip::Refresh() {
  const auto status = os::GetFileStatus(path_);
  present_ = status && !status->is_folder;
  // A file may be replaced within one second, and the index of its pictures is made again
  // whenever any of these change.
  const bool changed = present_ && (static_cast<uint32_t>(status->modified_seconds) != modified_ ||
                                    (measured_ && *measured_ != *status));
  if (present_) measured_ = status;
  if (!changed) {
    if (present_ && !audio_only_) CheckLength();
    // A stored trim is not to be trusted: it may lie outside the clip, or hold none of it.
    if (in_ < 0 || in_ >= length_ || out_ > length_) SetInOut(in_, out_);
    KeepAFrame();
    return;
  }

  modified_ = static_cast<uint32_t>(status->modified_seconds);
  CMediaClip reopened;
  if (reopened.Open(path_, false, audio_only_) == 0) {
    length_ = reopened.length_;
    video_checked_ = true;
  }
  SetInOut(in_, out_);
  KeepAFrame();
  // Even at the same in point, the picture is another file's.
  if (!audio_only_) {
    thumbnail_stale_ = true;
    UpdateThumbnail();
  }
}

// A stored length is trusted while it lies within the file's video, as far as the file tells
// without being read through, and wherever it tells nothing; measuring the video reads the whole
// file. One under a frame cannot be a video's, and one past the video's end would show its last
// frame over and over, as where the sound runs on after the pictures.
void CMediaClip::CheckLength() {
  // The file's length may end within the last frame.
  constexpr Time kHeaderSlack = media::kFramePeriod;
  if (video_checked_) return;
  const std::optional<media::FileSummary> file = media::SummariseFile(path_);
  if (!file || file->picture_size.width <= 0) return;
  video_checked_ = true;
  const bool within_video =
      file->video_duration <= 0 || length_ <= file->video_duration + kHeaderSlack;
  if (length_ >= media::kFramePeriod && within_video) return;
  CMediaClip measured;
  if (measured.Open(path_, false, false) != 0) return;
  if (length_ < media::kFramePeriod || length_ > measured.length_) length_ = measured.length_;
}

bool CMediaClip::IsNotAsfFile() const { return os::GetExtension(path_) != "asf"; }

void CMediaClip::SetInOut(Time in, Time out) {
  if (in < 0 || in >= length_) in = 0;
  thumbnail_stale_ = thumbnail_stale_ || in != in_;
  in_ = in;
  out_ = out >= length_ - 1 ? length_ : out;
}

// Points that hold no frame would drop the clip out of the story. They are then held as a trim
// that the user types: in whole frames, with the out point yielding to the in point. A sound item
// may be squeezed between its neighbours to less than a frame, but not to nothing; so may a clip
// whose file has not been seen to hold video.
void CMediaClip::KeepAFrame() {
  // As SetInOut has it, an out point at the last moment stands for the end.
  const Time out = out_ >= length_ - 1 ? length_ : out_;
  const bool under_a_frame = !audio_only_ && video_checked_ && out - in_ < media::kFramePeriod;
  if (out_ > in_ && !under_a_frame) return;
  const int32_t frames = std::max(media::TimeToFrame(length_), 1);
  const int32_t first = std::clamp(media::TimeToFrame(in_), 0, frames - 1);
  int32_t end = std::min(media::TimeToFrame(std::max<Time>(out_, 0)), frames);
  if (first >= end) end = first + 1;
  SetInOut(media::FrameToTime(first), media::FrameToTime(end));
}

void CMediaClip::SetRecordingId(int32_t id) {
  is_recording_ = true;
  recording_id_ = id;
}

bool CMediaClip::GetRecordingId(int32_t* id) const {
  if (id) *id = recording_id_;
  return is_recording_;
}

}  // namespace engine
