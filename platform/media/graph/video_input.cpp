/*
 * Turns a source's RGB pictures into encoded packets in two stages, each on its own thread.
 * Receive queues the samples, ConvertAll makes a frame of each, EncodeAll encodes the frames and
 * NextPacket hands out the results. Bounded queues join the stages, and closing one passes the end
 * of the stream on to the next. Accept must succeed before Start, as it opens the encoder and
 * fills in the template for new frames.
 */
#include "platform/media/graph/video_input.h"

#include "platform/media/graph/frame_converter.h"
#include "platform/media/thread_start.h"

namespace media {
namespace {

// An encoder takes a frame without copying it when its rows lie as far apart as in its own
// pictures, which have a border of 16 dots and rows aligned for the widest vector registers.
void MatchEncoderRows(AVFrame& frame) {
  constexpr int kBorder = 16;
  constexpr int kAlignment = 128;
  if (frame.format != AV_PIX_FMT_YUV420P && frame.format != AV_PIX_FMT_YUVJ420P) return;
  // Must precede av_frame_get_buffer, which keeps row sizes that are already set. A width of 1280
  // gives 1312 with both borders, rounded up to 1408, and 704 for each colour plane.
  frame.linesize[0] = FFALIGN(frame.width + 2 * kBorder, kAlignment);
  frame.linesize[1] = frame.linesize[2] = frame.linesize[0] / 2;
}

}  // namespace

HRESULT VideoInput::Accept(const MediaType& type) {
  const auto* const video = std::get_if<VideoInfo>(&type.format);
  if (!recipe_ || !video || type.subtype != Subtype::Rgb24) return E_INVALIDARG;
  encoder_ = recipe_->OpenVideoEncoder(*video);
  if (!encoder_) return E_INVALIDARG;
  blank_->format = encoder_->pix_fmt;
  blank_->width = encoder_->width;
  blank_->height = encoder_->height;
  blank_->quality = encoder_->global_quality;
  blank_->sample_aspect_ratio = encoder_->sample_aspect_ratio;
  return S_OK;
}

HRESULT VideoInput::Receive(MediaSample sample) {
  if (sample.length < static_cast<size_t>(os::PaddedRowSize(blank_->width)) * blank_->height)
    return E_INVALIDARG;
  return samples_.Push(std::move(sample)) ? S_OK : S_FALSE;
}

HRESULT VideoInput::Start(GraphEvents& events) {
  const bool started = StartThread(converter_,
                                   [this, &events] {
                                     AbortOnFailure(events, [this] { return ConvertAll(); });
                                     // The encoder drains what it holds.
                                     samples_.Close();
                                     frames_.Close();
                                   }) &&
                       StartThread(coder_, [this] {
                         // Stored before the close, because NextPacket reads it as soon as the
                         // closed queue is empty.
                         encoded_ = EncodeAll();
                         packets_.Close();
                       });
  if (started) return S_OK;
  // The converter may already be waiting on a queue; closing them lets it return, so that the join
  // in the next line ends.
  Abandon();
  converter_ = {};
  return E_OUTOFMEMORY;
}

HRESULT VideoInput::ConvertAll() {
  int64_t count = 0;
  while (const std::optional<MediaSample> sample = samples_.Pop()) {
    Owned<AVFrame> frame = NewFrame();
    frame->format = blank_->format;
    frame->width = blank_->width;
    frame->height = blank_->height;
    MatchEncoderRows(*frame);
    if (av_frame_copy_props(frame.get(), blank_.get()) < 0 ||
        av_frame_get_buffer(frame.get(), 0) < 0) {
      return E_OUTOFMEMORY;
    }
    // Set after av_frame_copy_props, which copies the template's pts as well. The count starts at
    // 0 and ignores any times of the sample.
    frame->pts = count++;
    ConvertToFrame(sample->buffer, *frame);
    if (!frames_.Push(std::move(frame))) break;
  }
  return S_OK;
}

// S_FALSE once the encoder is drained, or when the packets are no longer wanted.
HRESULT VideoInput::EncodeAll() {
  const auto feed = [this] {
    // A closed and empty queue yields a null frame, which tells the encoder to drain.
    const Owned<AVFrame> frame = frames_.Pop().value_or(nullptr);
    return avcodec_send_frame(encoder_.get(), frame.get()) < 0 ? E_FAIL : S_OK;
  };
  HRESULT result;
  do {
    Owned<AVPacket> packet = NewPacket();
    result = TakePacket(*encoder_, *packet, feed);
    if (result == S_OK && !packets_.Push(std::move(packet))) result = S_FALSE;
  } while (result == S_OK);
  return result;
}

HRESULT VideoInput::NextPacket(AVPacket& packet) {
  std::optional<Owned<AVPacket>> next = packets_.Pop();
  if (!next) return encoded_;
  // av_packet_move_ref overwrites its target without freeing what that held.
  av_packet_unref(&packet);
  av_packet_move_ref(&packet, next->get());
  return S_OK;
}

void VideoInput::Abandon() {
  samples_.Close();
  frames_.Close();
  packets_.Close();
}

}  // namespace media
