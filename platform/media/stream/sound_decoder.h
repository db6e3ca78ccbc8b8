#pragma once

#include <span>

#include "platform/media/stream/packet_reader.h"
#include "platform/media/stream/resampler.h"

namespace media {

// The file's sound as one unbroken run of 16-bit samples at its own rate, with silence wherever the
// file has none: in gaps, before its start and behind its end.
class SoundDecoder {
 public:
  SoundDecoder(Demuxer& demuxer, const AudioIndex& index, int channels);
  HRESULT Open();

  SoundFormat format() const { return format_; }

  // In samples from time 0; may be negative.
  void Seek(int64_t position);
  HRESULT Read(std::span<uint8_t> buffer);

 private:
  HRESULT Locate();
  HRESULT LocateByStamp();
  HRESULT Feed();
  HRESULT DecodeBlock();
  void TakeFrame();
  int64_t block_end() const { return block_start_ + std::ssize(block_) / format_.block_align(); }

  Demuxer& demuxer_;
  const AudioIndex& index_;
  const SoundFormat format_;
  PacketReader packets_;
  Owned<AVCodecContext> decoder_;
  Owned<AVFrame> frame_ = NewFrame();
  Resampler converter_;
  int64_t position_ = 0;
  bool located_ = false;
  bool settled_ = false;  // Samples have been handed out since the seek.
  bool ended_ = false;
  os::Bytes block_;
  int64_t block_start_ = 0;
};

}  // namespace media
