/*
 * Serves sound from any position by decoding blocks until one reaches past that position, then
 * copying from it or filling with silence. Open comes first; Seek merely notes the position, and
 * the next Read does the actual search in the file. Packets get their stamps rewritten to samples
 * from time 0 before decoding, so that a decoded block can be placed by comparing its start with
 * the read position. Behind the end Read goes on giving silence and reports no end of its own.
 */
#include "platform/media/stream/sound_decoder.h"

#include <algorithm>

namespace media {
namespace {

// A compressed packet leans on those before it.
constexpr ptrdiff_t kWarmUpPackets = 12;

// Half the least value leaves room to add and subtract without overflow. An empty block placed
// here ends before the read position, so the first Read after a seek has to decode.
constexpr int64_t kNowhere = INT64_MIN / 2;

}  // namespace

SoundDecoder::SoundDecoder(Demuxer& demuxer, const AudioIndex& index, int channels)
    : demuxer_(demuxer),
      index_(index),
      format_{AV_SAMPLE_FMT_S16, channels, index.rate},
      packets_(demuxer, demuxer.audio_stream(), index.anchors) {}

HRESULT SoundDecoder::Open() {
  decoder_ = demuxer_.OpenDecoder(demuxer_.audio_stream());
  return decoder_ ? S_OK : E_FAIL;
}

void SoundDecoder::Seek(int64_t position) {
  position_ = position;
  located_ = false;
}

HRESULT SoundDecoder::Read(std::span<uint8_t> buffer) {
  // A failed search leaves located_ false, so the next Read tries again.
  if (!located_ && Failed(Locate())) return E_FAIL;
  const int64_t align = format_.block_align();
  while (!buffer.empty()) {
    // Blocks wholly behind the position are dropped here, which also discards the packets decoded
    // only to warm up.
    if (!ended_ && block_end() <= position_) {
      if (const HRESULT result = DecodeBlock(); Failed(result)) return result;
      continue;
    }
    // Counts are in samples across all channels, so the buffer must hold a multiple of align bytes
    // for the loop to empty it.
    int64_t count = std::ssize(buffer) / align;
    if (!ended_ && block_start_ <= position_) {
      count = std::min(count, block_end() - position_);
      std::copy_n(&block_[(position_ - block_start_) * align], count * align, buffer.begin());
      settled_ = true;
    } else {
      // Silence lasts only until the block begins, or fills the rest once the sound has ended. It
      // does not set settled_.
      if (!ended_) count = std::min(count, block_start_ - position_);
      std::fill_n(buffer.begin(), count * align, 0);
    }
    position_ += count;
    buffer = buffer.subspan(count * align);
  }
  return S_OK;
}

HRESULT SoundDecoder::Locate() {
  // Flushing also lets a decoder that was drained at the end of the file take packets again.
  avcodec_flush_buffers(decoder_.get());
  block_.clear();
  block_start_ = kNowhere;
  settled_ = ended_ = false;
  const auto& starts = index_.start_of_packet;
  // This is the number of the first packet that starts behind the position. If the position lies
  // in packet 40, it is 41 and reading begins at packet 29; near the start the result is held at
  // 0.
  const ptrdiff_t after = std::ranges::upper_bound(starts, position_) - starts.begin();
  const HRESULT result =
      starts.empty()
          ? LocateByStamp()
          : packets_.SeekTo(static_cast<int32_t>(std::max<ptrdiff_t>(after - kWarmUpPackets, 0)));
  located_ = !Failed(result);
  return result;
}

HRESULT SoundDecoder::LocateByStamp() {
  // AVI files are sought by their video, since sound inside DV frames has no index of its own.
  const int stream =
      demuxer_.video_stream() != kNoStream ? demuxer_.video_stream() : demuxer_.audio_stream();
  // The origin is added because Feed takes it off again. Going back by the tolerance and rounding
  // down makes the search land early rather than late; Read skips the surplus.
  const int64_t early = position_ + index_.origin - index_.tolerance;
  if (Failed(demuxer_.error())) return demuxer_.error();
  const int64_t stamp = av_rescale_q_rnd(std::max<int64_t>(early, 0), {1, index_.rate},
                                         demuxer_.stream(stream).time_base, AV_ROUND_DOWN);
  return demuxer_.SeekToStamp(stream, stamp) ? S_OK : demuxer_.Restart();
}

HRESULT SoundDecoder::Feed() {
  const HRESULT result = packets_.Next();
  // The end of the packets is also not S_OK but no failure, and DecodeBlock tells the two apart.
  if (result != S_OK) return result;
  AVPacket& packet = packets_.packet();
  const auto& starts = index_.start_of_packet;
  if (!starts.empty()) {
    // A packet beyond the index gets no stamp, so its sound simply follows the block before it.
    packet.pts =
        packets_.ordinal() < std::ssize(starts) ? starts[packets_.ordinal()] : AV_NOPTS_VALUE;
  } else if (packet.pts != AV_NOPTS_VALUE) {
    const AVRational unit = demuxer_.stream(packet.stream_index).time_base;
    packet.pts =
        std::clamp(av_rescale_q(packet.pts, unit, {1, index_.rate}), kNowhere / 2, -kNowhere / 2) -
        index_.origin;
  }
  // A packet that the decoder refuses leaves a gap, which is heard as silence.
  avcodec_send_packet(decoder_.get(), &packet);
  return S_OK;
}

HRESULT SoundDecoder::DecodeBlock() {
  while (avcodec_receive_frame(decoder_.get(), frame_.get()) < 0) {
    const HRESULT result = Feed();
    if (Failed(result)) return result;
    if (result == S_OK) continue;
    // The null packet asks the decoder for the frames it still holds. They come out one for each
    // call, and the end is declared only when none is left.
    avcodec_send_packet(decoder_.get(), nullptr);
    ended_ = avcodec_receive_frame(decoder_.get(), frame_.get()) < 0;
    break;
  }
  if (!ended_) TakeFrame();
  return S_OK;
}

void SoundDecoder::TakeFrame() {
  // Once sound is flowing, it is torn only for a real gap, not for a stamp's rounding.
  block_start_ = block_end();
  // Until samples have been handed out, any stamp is taken as it is. Afterwards, with a tolerance
  // of 100 samples, a stamp 60 off is ignored, while one 500 late leaves 500 samples of silence.
  if (frame_->pts != AV_NOPTS_VALUE &&
      (!settled_ || std::abs(frame_->pts - block_start_) > index_.tolerance)) {
    block_start_ = frame_->pts;
  }
  // The old block may be cleared only now, as its length gave the start of the new one.
  block_.clear();
  const SoundFormat from{static_cast<AVSampleFormat>(frame_->format), frame_->ch_layout.nb_channels,
                         frame_->sample_rate};
  // The format can change within a stream, so each frame's is compared with the one the converter
  // was opened for.
  if (from != converter_.from()) converter_.Open(from, format_, &frame_->ch_layout);
  converter_.Convert(frame_->extended_data, frame_->nb_samples, block_);
}

}  // namespace media
