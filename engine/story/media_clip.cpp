#include "engine/story/media_clip.h"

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
    // A stored trim is not to be trusted: it may lie outside the clip.
    if (in_ < 0 || in_ >= length_ || out_ > length_) SetInOut(in_, out_);
    return;
  }

  modified_ = static_cast<uint32_t>(status->modified_seconds);
  CMediaClip reopened;
  if (reopened.Open(path_, false, audio_only_) == 0) length_ = reopened.length_;
  SetInOut(in_, out_);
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

void CMediaClip::SetRecordingId(int32_t id) {
  is_recording_ = true;
  recording_id_ = id;
}

bool CMediaClip::GetRecordingId(int32_t* id) const {
  if (id) *id = recording_id_;
  return is_recording_;
}

}  // namespace engine
