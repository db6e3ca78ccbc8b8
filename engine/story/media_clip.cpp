#include "engine/story/media_clip.h"

#include <algorithm>

#include "engine/media/media_stream_reader.h"
#include "engine/title/time_limit.h"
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
    // A stored trim is not to be trusted: it may lie outside the clip, or hold none of it.
    if (in_ < 0 || in_ >= length_ || out_ > length_) SetInOut(in_, out_);
    KeepAFrame();
    return;
  }

  modified_ = static_cast<uint32_t>(status->modified_seconds);
  CMediaClip reopened;
  if (reopened.Open(path_, false, audio_only_) == 0) length_ = reopened.length_;
  SetInOut(in_, out_);
  KeepAFrame();
  // Even at the same in point, the picture is another file's.
  if (!audio_only_) {
    thumbnail_stale_ = true;
    UpdateThumbnail();
  }
}

bool CMediaClip::IsNotAsfFile() const { return os::GetExtension(path_) != "asf"; }

void CMediaClip::SetInOut(Time in, Time out) {
  if (in < 0 || in >= length_) in = 0;
  thumbnail_stale_ = thumbnail_stale_ || in != in_;
  in_ = in;
  out_ = out >= length_ - 1 ? length_ : out;
}

// An out point at or before the in point holds nothing, and the clip would drop out of the story.
// It is then held as a trim that the user types: in whole frames, with the out point yielding to
// the in point.
void CMediaClip::KeepAFrame() {
  if (out_ > in_) return;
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
