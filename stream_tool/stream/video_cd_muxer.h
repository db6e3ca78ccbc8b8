#pragma once

#include "stream_tool/stream/mux_input.h"
#include "stream_tool/stream/video_cd_variant.h"

namespace stream_tool {

// Joins MPEG-1 video and Layer II audio into a VideoCD system stream. Audio goes first whenever the
// decoder has room for it, then video; when it has room for neither, padding keeps the rate. The
// audio begins with the first picture that a decoder shows.
class CVideoCdMuxer {
 public:
  CVideoCdMuxer(VideoCdVariant variant, os::File& video, os::File& audio, os::File& output);

  // Writes one pack: the first step puts the two header packs before it, the last the end pack
  // behind it.
  [[nodiscard]] ErrorCode Step(Progress& progress);

  // Writes what is still buffered; due after the last step, also an early one.
  [[nodiscard]] ErrorCode Finish() { return writer_.Flush(); }

 private:
  ErrorCode PlaceSound();
  ErrorCode WriteHeaderPacks();
  ErrorCode WriteNextPack();
  ErrorCode Write(CBitPacker pack);
  bool StreamsEnded() const { return video_.ended() && audio_.ended(); }

  VideoCdVariant variant_;
  os::File& video_file_;
  MuxInput video_;
  MuxInput audio_;
  CChunkWriter writer_;
  int64_t scr_ = 0;
};

}  // namespace stream_tool
