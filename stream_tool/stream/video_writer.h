#pragma once

#include "stream_tool/stream/chunk_io.h"
#include "stream_tool/stream/gap_meter.h"
#include "stream_tool/stream/repeat_picture.h"

namespace stream_tool {

// Turns the payloads of a video's packets into its elementary-stream file. It marks MPEG-1 pictures
// 352 dots wide with the pel aspect of NTSC. With gap filling it repeats a picture for each one
// that the time stamps say is missing, at most one in front of a GOP, and moves the MPEG-1 time
// codes on to match. A GOP is measured at its first picture with a time stamp; where that is not
// its very first, what is missing goes in front of the next GOP.
class VideoWriter {
 public:
  VideoWriter(os::File& file, bool fill_gaps);

  [[nodiscard]] ErrorCode Write(StreamKind kind, const PacketContent& packet);
  [[nodiscard]] ErrorCode Finish();

 private:
  enum class Place { OutsideSequence, InHeaders, InPicture };

  ErrorCode WritePending(size_t header_bytes, size_t packet_start, std::optional<int64_t> pts);
  bool ExamineUnit(ByteView unit, std::optional<int64_t> pts);
  bool Measure(ByteView unit, int64_t pts);
  ErrorCode InsertPicture();
  void OnHeader(std::span<uint8_t> header);
  void OnSequenceHeader(std::span<uint8_t> header);

  CChunkWriter writer_;
  bool fill_gaps_;
  StreamKind kind_ = StreamKind::Unknown;
  CByteBuffer pending_;  // held back because a header may go on in the next packet

  PictureFormat format_;
  bool slower_than_ntsc_ = false;  // then every GOP would seem to end in a gap
  GapMeter gaps_;
  Place place_ = Place::OutsideSequence;
  int64_t pictures_ = 0;  // of the input
  int64_t pictures_before_gop_ = 0;
  bool awaits_stamp_ = false;
  int64_t time_code_offset_ = 0;
  bool keep_next_time_code_ = false;
};

}  // namespace stream_tool
