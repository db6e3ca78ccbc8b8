#include "platform/media/stream/picture_decoder.h"

#include <algorithm>

namespace media {

PictureDecoder::PictureDecoder(Demuxer& demuxer, const VideoIndex& index, int32_t packet_count)
    : demuxer_(demuxer),
      index_(index),
      packet_count_(packet_count),
      packets_(demuxer, demuxer.video_stream(), index.anchors) {}

HRESULT PictureDecoder::Open(int threads) {
  Owned<AVCodecContext> decoder = demuxer_.OpenDecoder(demuxer_.video_stream(), threads);
  if (!decoder) return E_FAIL;
  decoder_ = std::move(decoder);
  return S_OK;
}

HRESULT PictureDecoder::StartAt(int32_t key) {
  avcodec_flush_buffers(decoder_.get());
  last_slot_ = key - 1;
  awaits_key_ = key != index_.keys.front();
  draining_ = false;
  return packets_.SeekTo(key);
}

HRESULT PictureDecoder::Next(Picture& picture) {
  constexpr int kMostErrorsWhileDraining = 32;
  Owned<AVFrame> frame = NewFrame();
  for (int errors = 0; errors < kMostErrorsWhileDraining;) {
    const int status = avcodec_receive_frame(decoder_.get(), frame.get());
    if (status == AVERROR_EOF) break;
    if (status >= 0) {
      last_slot_ = SlotOf(*frame);
      // What is shown before the key picture leans on pictures that were skipped.
      if (awaits_key_ && !frame->key_frame && frame->pict_type != AV_PICTURE_TYPE_I) continue;
      awaits_key_ = false;
      picture = {std::move(frame), last_slot_};
      return S_OK;
    }
    if (draining_) {
      ++errors;
    } else if (const HRESULT result = Feed(); Failed(result)) {
      return result;
    }
  }
  return MS_S_ENDOFSTREAM;
}

HRESULT PictureDecoder::Feed() {
  const HRESULT result = packets_.Next();
  if (Failed(result)) return result;
  draining_ = result != S_OK;
  AVPacket& packet = packets_.packet();
  packet.pts = packet.dts = packets_.ordinal();
  // A packet that the decoder refuses is damage, and the picture before it stays a little longer.
  avcodec_send_packet(decoder_.get(), draining_ ? nullptr : &packet);
  return S_OK;
}

int32_t PictureDecoder::SlotOf(const AVFrame& frame) const {
  if (!index_.slot_of_packet.empty() && frame.pts >= 0 && frame.pts < packet_count_) {
    return index_.slot_of_packet[frame.pts];
  }
  // Each packet pushes one picture out of the decoder, a fixed number of packets late.
  // Those that come out at the end of the file fill the last slots.
  const int64_t slot = frame.pkt_dts != AV_NOPTS_VALUE
                           ? frame.pkt_dts - delay()
                           : std::max(last_slot_ + 1, packets_.ordinal() + 1 - delay());
  return static_cast<int32_t>(std::clamp<int64_t>(slot, 0, packet_count_ - 1));
}

}  // namespace media
