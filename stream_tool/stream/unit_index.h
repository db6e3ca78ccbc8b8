#pragma once

#include <deque>
#include <optional>

#include "stream_tool/stream/first_picture.h"
#include "stream_tool/stream/mpeg_syntax.h"
#include "stream_tool/stream/stream_file_reader.h"

namespace stream_tool {

// A picture or an audio frame: where it lies in its file and when it is due, in ticks.
struct UnitEntry {
  int64_t start = 0;
  int64_t end = 0;  // the start of the next one, or the size of the file
  int64_t pts = 0;
  std::optional<int64_t> dts;  // only pictures that others are predicted from have one

  int64_t DecodeTime() const { return dts.value_or(pts); }
  bool operator==(const UnitEntry&) const = default;
};

using VideoUnitEntry = UnitEntry;
using AudioUnitEntry = UnitEntry;

// The access units of an elementary stream, found a block at a time. The multiplexer takes them off
// the front, so only a few are ever held.
class UnitIndex : public CStreamFileReader {
 public:
  // Where a stream's time begins, in ticks, unless it is told otherwise.
  static constexpr int64_t kFirstTimeStamp = 30000;

  using CStreamFileReader::CStreamFileReader;
  virtual ~UnitIndex() = default;

  // Scans one more block. A unit is listed once its end is known.
  [[nodiscard]] ErrorCode ReadStep(bool& ended);

  // Counts the stream's time from `ticks` on in place of kFirstTimeStamp. Due before the first
  // step.
  void StartAt(int64_t ticks) { first_time_stamp_ = ticks; }

  std::deque<UnitEntry>& units() { return units_; }

 protected:
  // Finds the units in bytes that lie at `offset` in the file. Returns how many bytes it is done
  // with; the rest come again with the next block.
  virtual size_t Parse(ByteView bytes, int64_t offset) = 0;
  // The whole file has been parsed.
  virtual void OnEnd() {}

  void BeginUnit(const UnitEntry& unit);
  int64_t first_time_stamp() const { return first_time_stamp_; }

 private:
  void EndUnit(int64_t offset);

  int64_t first_time_stamp_ = kFirstTimeStamp;
  CByteBuffer unparsed_;
  std::optional<UnitEntry> open_unit_;
  std::deque<UnitEntry> units_;
};

// The pictures of MPEG-1 video, stamped at the picture rate of its first sequence header. Sequence
// and GOP headers count to the picture before them.
class CMpegVideoSource : public UnitIndex {
 public:
  using UnitIndex::UnitIndex;

  // Reads on, from where the index stands, until it can tell the stamp of the first picture that
  // a decoder shows; nothing where none is shown. Where the first GOP is not closed, its leading
  // B-pictures lack the picture that they are predicted from, and that is not the first stamped.
  [[nodiscard]] ErrorCode ReadToFirstShown(std::optional<int64_t>& pts);

 private:
  size_t Parse(ByteView bytes, int64_t offset) override;
  void OnEnd() override { first_shown_.OnEnd(); }
  VideoUnitEntry NextPicture(ByteView header, int64_t offset);

  int64_t pictures_ = 0;
  int64_t pictures_before_gop_ = 0;
  std::optional<PictureRate> rate_;
  FirstPicture first_shown_;
};

// The frames of MPEG audio.
class CMpegAudioSource : public UnitIndex {
 public:
  using UnitIndex::UnitIndex;

 private:
  size_t Parse(ByteView bytes, int64_t offset) override;

  int64_t frames_ = 0;
  int64_t next_header_ = 0;  // the file offset from which to look for one
};

}  // namespace stream_tool
