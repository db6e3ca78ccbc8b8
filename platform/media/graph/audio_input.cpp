/*
 * Turns PCM samples from the graph into encoded packets. Receive queues samples on the delivering
 * thread; on the other side NextPacket lets Feed supply the encoder, and Feed has Gather collect
 * enough bytes. Only the queue is shared by the two threads. Accept must succeed before
 * NextPacket, which uses the encoder without a check.
 */
#include "platform/media/graph/audio_input.h"

#include <algorithm>
#include <utility>

namespace media {
namespace {

// PCM has no frames of its own; pieces about as long as a picture interleave well.
constexpr int kPcmPiecesPerSecond = 30;

}  // namespace

HRESULT AudioInput::Accept(const MediaType& type) {
  const auto* const format = std::get_if<WAVEFORMATEX>(&type.format);
  if (!recipe_ || !format || type.subtype != Subtype::Pcm) return E_INVALIDARG;
  encoder_ = recipe_->OpenAudioEncoder(*format);
  block_align_ = format->nChannels * sizeof(int16_t);
  return encoder_ ? S_OK : E_INVALIDARG;
}

HRESULT AudioInput::Receive(MediaSample sample) {
  return samples_.Push(std::move(sample)) ? S_OK : S_FALSE;
}

HRESULT AudioInput::NextPacket(AVPacket& packet) {
  return TakePacket(*encoder_, packet, [this] { return Feed(); });
}

// The number of bytes at hand, which falls short of `wanted` only at the end.
size_t AudioInput::Gather(size_t wanted) {
  while (!ended_ && pending_.size() - taken_ < wanted) {
    // Used bytes are removed and `taken_` returns to 0 in the same step, so it keeps pointing at
    // the first unused byte.
    pending_.erase(pending_.begin(),
                   pending_.begin() + static_cast<ptrdiff_t>(std::exchange(taken_, 0)));
    if (const std::optional<MediaSample> sample = samples_.Pop()) {
      pending_.insert(pending_.end(), sample->buffer.data(),
                      sample->buffer.data() + sample->length);
    } else {
      // Silence pushes the last samples through the encoder's delay.
      pending_.resize(pending_.size() + encoder_->initial_padding * block_align_);
      ended_ = true;
    }
  }
  // Only whole sample groups count: with 4 bytes to a group, 4,099 remaining bytes give 4,096.
  return std::min(wanted, pending_.size() - taken_) / block_align_ * block_align_;
}

HRESULT AudioInput::Feed() {
  // An encoder without a fixed frame size gets pieces of, at 48,000 Hz, 48,000 / 30 + 1 = 1,601
  // samples.
  const int whole = encoder_->frame_size > 0 ? encoder_->frame_size
                                             : encoder_->sample_rate / kPcmPiecesPerSecond + 1;
  const size_t size = Gather(whole * block_align_);
  // A null frame tells the encoder that no more input follows, so it hands out what it still
  // holds.
  if (size == 0) return avcodec_send_frame(encoder_.get(), nullptr) < 0 ? E_FAIL : S_OK;

  const Owned<AVFrame> frame = NewFrame();
  frame->format = encoder_->sample_fmt;
  frame->ch_layout = encoder_->ch_layout;
  frame->nb_samples = static_cast<int>(size / block_align_);
  frame->pts = position_;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return E_OUTOFMEMORY;
  // All channels go into the first plane, so the encoder must take interleaved 16-bit samples.
  std::copy_n(&pending_[taken_], size, frame->data[0]);
  taken_ += size;
  position_ += frame->nb_samples;
  return avcodec_send_frame(encoder_.get(), frame.get()) < 0 ? E_FAIL : S_OK;
}

}  // namespace media
