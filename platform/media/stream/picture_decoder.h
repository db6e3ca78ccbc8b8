#pragma once

#include "platform/media/stream/packet_reader.h"

namespace media {

struct Picture {
  Owned<AVFrame> frame;  // Its pts is the ordinal of its packet.
  int32_t slot = -1;
};

// Decodes video packets from a key packet on, and tells the slot of each picture that comes out.
class PictureDecoder {
 public:
  PictureDecoder(Demuxer& demuxer, const VideoIndex& index, int32_t packet_count);

  // May be called again to change the number of threads; StartAt must follow.
  HRESULT Open(int threads);
  HRESULT StartAt(int32_t key);

  // Pictures come in the order of display. Those that cannot be decoded are left out.
  HRESULT Next(Picture& picture);

  int delay() const { return decoder_->has_b_frames; }

 private:
  HRESULT Feed();
  int32_t SlotOf(const AVFrame& frame) const;

  Demuxer& demuxer_;
  const VideoIndex& index_;
  const int32_t packet_count_;
  PacketReader packets_;
  Owned<AVCodecContext> decoder_;
  int32_t last_slot_ = -1;
  bool awaits_key_ = false;
  bool draining_ = false;
};

}  // namespace media
