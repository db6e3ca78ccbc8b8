#pragma once

#include "stream_tool/stream/chunk_io.h"
#include "stream_tool/stream/gap_meter.h"
#include "stream_tool/stream/repeat_picture.h"

namespace stream_tool {

// Turns the payloads of a video's packets into its elementary-stream file. It marks MPEG-1 pictures
// 352 dots wide with the pel aspect of NTSC. With gap filling it repeats a picture for each one
// that the time stamps say is missing, at most one in front of a GOP, and moves the MPEG-1 time
// codes on to match. Gaps are only measured at packets that begin with a sequence or GOP header.
class VideoWriter {
 public:
  VideoWriter(os::File& file, bool fill_gaps);

  [[nodiscard]] ErrorCode Write(StreamKind kind, const PacketContent& packet);
  [[nodiscard]] ErrorCode Finish();

 private:
  ErrorCode FillGap(int64_t display_start);
  ErrorCode WritePending(bool all);
  void OnHeader(std::span<uint8_t> header);
  void OnSequenceHeader(std::span<uint8_t> header);

  CChunkWriter writer_;
  bool fill_gaps_;
  StreamKind kind_ = StreamKind::Unknown;
  CByteBuffer pending_;  // held back because a header may go on in the next packet

  PictureFormat format_;
  GapMeter gaps_;
  int64_t pictures_in_gop_ = 0;
  bool after_picture_ = false;  // and not after a header or the end of a sequence
  int64_t time_code_offset_ = 0;
  bool keep_next_time_code_ = false;
};

}  // namespace stream_tool
