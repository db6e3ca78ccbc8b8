#pragma once

#include <deque>
#include <optional>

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
  using CStreamFileReader::CStreamFileReader;
  virtual ~UnitIndex() = default;

  // Scans one more block. A unit is listed once its end is known.
  [[nodiscard]] ErrorCode ReadStep(bool& ended);

  std::deque<UnitEntry>& units() { return units_; }

 protected:
  static constexpr int64_t kFirstTimeStamp = 30000;

  // Finds the units in bytes that lie at `offset` in the file. Returns how many bytes it is done
  // with; the rest come again with the next block.
  virtual size_t Parse(ByteView bytes, int64_t offset) = 0;

  void BeginUnit(const UnitEntry& unit);

 private:
  void EndUnit(int64_t offset);

  CByteBuffer unparsed_;
  std::optional<UnitEntry> open_unit_;
  std::deque<UnitEntry> units_;
};

// The pictures of MPEG-1 video, stamped at the picture rate of its first sequence header. Sequence
// and GOP headers count to the picture before them.
class CMpegVideoSource : public UnitIndex {
 public:
  using UnitIndex::UnitIndex;

 private:
  size_t Parse(ByteView bytes, int64_t offset) override;
  VideoUnitEntry NextPicture(ByteView header, int64_t offset);

  int64_t pictures_ = 0;
  int64_t pictures_before_gop_ = 0;
  std::optional<PictureRate> rate_;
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
