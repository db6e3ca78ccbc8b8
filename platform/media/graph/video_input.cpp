#include "platform/media/graph/video_input.h"

#include "platform/media/graph/frame_converter.h"

namespace media {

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

void VideoInput::Start(GraphEvents& events) {
  converter_ = std::jthread([this, &events] {
    AbortOnFailure(events, [this] { return ConvertAll(); });
    Abandon();
  });
}

HRESULT VideoInput::ConvertAll() {
  int64_t count = 0;
  while (const std::optional<MediaSample> sample = samples_.Pop()) {
    Owned<AVFrame> frame = NewFrame();
    frame->format = blank_->format;
    frame->width = blank_->width;
    frame->height = blank_->height;
    if (av_frame_copy_props(frame.get(), blank_.get()) < 0 ||
        av_frame_get_buffer(frame.get(), 0) < 0) {
      return E_OUTOFMEMORY;
    }
    frame->pts = count++;
    ConvertToFrame(sample->buffer, *frame);
    if (!frames_.Push(std::move(frame))) break;
  }
  return S_OK;
}

HRESULT VideoInput::NextPacket(AVPacket& packet) {
  return TakePacket(*encoder_, packet, [this] {
    const Owned<AVFrame> frame = frames_.Pop().value_or(nullptr);
    return avcodec_send_frame(encoder_.get(), frame.get()) < 0 ? E_FAIL : S_OK;
  });
}

void VideoInput::Abandon() {
  samples_.Close();
  frames_.Close();
}

}  // namespace media
