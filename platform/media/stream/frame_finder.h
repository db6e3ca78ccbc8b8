#pragma once

#include "platform/media/stream/picture_decoder.h"

namespace media {

// Finds the picture of any frame, by decoding on or by starting anew, whichever is less work.
class FrameFinder {
 public:
  FrameFinder(Demuxer& demuxer, const VideoIndex& index);
  HRESULT Open();

  // For a long run of frames, where threads pay for their start.
  void ExpectLongRun();

  // The picture holds until the next call. It is null where nothing at all can be decoded.
  HRESULT Find(int32_t frame, const AVFrame*& picture);

 private:
  ptrdiff_t KeyBefore(int32_t slot) const;
  HRESULT StartBefore(int32_t slot);
  HRESULT Advance();

  const VideoIndex& index_;
  const bool large_;
  PictureDecoder decoder_;
  bool threaded_ = false;
  bool started_ = false;
  Picture current_;
  Picture next_;  // Decoded only where a slot turns out to be missing.
  bool ended_ = false;
};

}  // namespace media
