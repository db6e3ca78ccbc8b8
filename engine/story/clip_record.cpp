// A clip's record in the project file. The older layout lacks the fades, the start and the level,
// and at first lacked the recording flag too.

#include "engine/story/media_clip.h"
#include "engine/title/time_limit.h"
#include "engine/tv/tv_binding.h"

namespace engine {

using media::Time;

// Measures by writing the record to a writer that is then thrown away, so the size follows
// WriteRecord without a second list of fields.
size_t CMediaClip::RecordSize() const {
  constexpr size_t kReservedTail = 8;
  os::RecordWriter writer;
  WriteRecord(writer);
  return writer.size() + kReservedTail;
}

// The order and widths here are the file layout, and ReadRecord must take the same fields in the
// same order. Whether the clip is audio only is not stored; ReadRecordV2 is told by its caller.
void CMediaClip::WriteRecord(os::RecordWriter& writer) const {
  writer.WriteText(path_);
  writer.WriteText(name_);
  writer.Write<uint32_t>(modified_);
  for (const Time time : {in_, out_, length_, transition_length_}) writer.Write<int64_t>(time);
  writer.Write<uint32_t>(transition_effect_);
  writer.WriteText(title_picture_);
  for (const Time time : {title_picture_duration_, fade_in_, fade_out_, start_}) {
    writer.Write<int64_t>(time);
  }
  writer.Write<int32_t>(level_);
  const os::Bytes thumbnail = thumbnail_ ? thumbnail_->ToBytes() : os::Bytes();
  // A count of 0 stands for no thumbnail.
  writer.Write<uint32_t>(thumbnail.size());
  writer.WriteBytes(thumbnail);
  // The flag comes last, so a record without it has its other fields in the same places.
  writer.Write<int32_t>(is_recording_);
}

bool CMediaClip::ReadRecordV1(os::ByteView record, bool has_recording_flag) {
  return ReadRecord(record, false, has_recording_flag);
}

bool CMediaClip::ReadRecordV2(os::ByteView record, bool audio_only) {
  // Set before reading, because ReadRecord consults it when a thumbnail cannot be decoded.
  audio_only_ = audio_only;
  return ReadRecord(record, true, true);
}

bool CMediaClip::ReadRecord(os::ByteView record, bool has_sound_fields, bool has_recording_flag) {
  os::RecordReader reader(record);
  path_ = reader.ReadText();
  name_ = reader.ReadText();
  modified_ = reader.Read<uint32_t>();
  for (Time* time : {&in_, &out_, &length_, &transition_length_}) *time = reader.Read<int64_t>();
  video_checked_ = false;
  transition_effect_ = reader.Read<uint32_t>();
  // Kept aside until the end, because SetTitlePicture composes the title over a thumbnail that
  // must be in place by then.
  const std::string title_picture = reader.ReadText();
  title_picture_duration_ = reader.Read<int64_t>();
  // Without these fields, the fades, start and level keep the values that the clip already had.
  if (has_sound_fields) {
    for (Time* time : {&fade_in_, &fade_out_, &start_}) *time = reader.Read<int64_t>();
    level_ = reader.Read<int32_t>();
  }
  const os::ByteView stored_thumbnail = reader.ReadBytes(reader.Read<uint32_t>());
  // Without the flag nothing more is read, and the clip counts as not recording.
  is_recording_ = has_recording_flag && reader.Read<int32_t>() != 0;
  // One check after all reads covers them together. The fields are already overwritten by then, so
  // a false result leaves the clip changed.
  if (reader.failed() || !AreWithinLimit({in_, out_, length_, transition_length_,
                                          title_picture_duration_, fade_in_, fade_out_, start_})) {
    return false;
  }

  // Taken before the refresh, which makes it again when the file has changed since.
  os::PackedDib thumbnail = os::PackedDib::FromBytes(stored_thumbnail);
  // Bytes that were stored but do not decode count as damage; an absent thumbnail does not, nor
  // does one of an audio item.
  const bool damaged = thumbnail.empty() && !stored_thumbnail.empty() && !audio_only_;
  if (!thumbnail.empty()) thumbnail_ = std::make_shared<const os::PackedDib>(std::move(thumbnail));
  if (damaged) thumbnail_stale_ = true;
  Refresh();
  // A damaged thumbnail is made again from the media file, which has to be there for that.
  if (damaged && present_) UpdateThumbnail();
  // The duration read above survives this call unless it is 0, which becomes the default of 3 s.
  if (!title_picture.empty()) SetTitlePicture(title_picture);
  // The record holds no recording id, so it is looked up by the path.
  if (present_ && is_recording_) TvFindProgramByFile(path_, recording_id_);
  return true;
}

}  // namespace engine
