#pragma once

#include "stream_tool/stream/chunk_io.h"
#include "stream_tool/stream/display_clock.h"
#include "stream_tool/stream/first_picture.h"
#include "stream_tool/stream/gap_meter.h"
#include "stream_tool/stream/repeat_picture.h"

namespace stream_tool {

// Turns the payloads of a video's packets into its elementary-stream file, from its first sequence
// header on: what comes before it, as where a stream was cut, no decoder can show. It marks MPEG-1
// pictures 352 dots wide with the pel aspect of NTSC. With gap filling it repeats a picture for
// each one that the time stamps say is missing, at most one in front of a GOP, and moves the MPEG-1
// time codes on to match. A GOP is measured at its first picture with a time stamp, by the fields
// that the pictures before it are shown for; where that is not its very first, what is missing goes
// in front of the next GOP. Where the pictures shown before it come after it, as in an open GOP of
// MPEG-2, the GOP is held back until they have come.
class VideoWriter {
 public:
  VideoWriter(os::File& file, bool fill_gaps);

  [[nodiscard]] ErrorCode Write(StreamKind kind, const PacketContent& packet);
  [[nodiscard]] ErrorCode Finish();

  // The first picture that a decoder shows of the file.
  const FirstPicture& first_picture() const { return first_picture_; }

 private:
  enum class Place { OutsideSequence, InHeaders, InPicture };

  // A stamp whose picture follows pictures on the screen that are still to come.
  struct OpenMeasure {
    int64_t pts;
    int64_t picture;  // counted in pictures_
    int temporal_reference;
  };

  bool FindSequence(size_t& packet_start, std::optional<int64_t>& pts);
  ErrorCode WritePending(size_t header_bytes, size_t packet_start, std::optional<int64_t> pts);
  ErrorCode ExamineUnit(ByteView unit, std::optional<int64_t> pts);
  std::optional<bool> Measure(ByteView unit, int64_t pts);
  bool EndsMeasure(ByteView header) const;
  ErrorCode FinishMeasure();
  ErrorCode Emit(ByteView bytes);
  ErrorCode Insert(const CBitPacker& picture);
  void OnHeader(std::span<uint8_t> header);
  void OnSequenceHeader(std::span<uint8_t> header);

  CChunkWriter writer_;
  bool fill_gaps_;
  StreamKind kind_ = StreamKind::Unknown;
  CByteBuffer pending_;       // held back because a header may go on in the next packet
  bool in_sequence_ = false;  // the first sequence header has come
  FirstPicture first_picture_;

  PictureFormat format_;
  bool slower_than_ntsc_ = false;  // then every GOP would seem to end in a gap
  GapMeter gaps_;
  DisplayClock clock_;
  Place place_ = Place::OutsideSequence;
  int64_t pictures_ = 0;  // of the input
  bool awaits_stamp_ = false;
  int64_t time_code_offset_ = 0;
  bool keep_next_time_code_ = false;

  std::optional<OpenMeasure> open_measure_;
  std::optional<CBitPacker> held_picture_;  // may go in front of what is held
  CByteBuffer held_;                        // the output from the GOP on whose measure is open
};

}  // namespace stream_tool
