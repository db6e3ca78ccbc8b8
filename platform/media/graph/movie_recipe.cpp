#include "platform/media/graph/movie_recipe.h"

#include <algorithm>

extern "C" {
#include <libavutil/cpu.h>
}

namespace media {
namespace {

// Each thread holds whole frames, and more of them than this gain little at these sizes.
constexpr int kMostThreads = 8;

Owned<AVCodecContext> NewEncoder(AVCodecID id) {
  SilenceLibraries();
  const AVCodec* codec = avcodec_find_encoder(id);
  return Owned<AVCodecContext>(codec ? avcodec_alloc_context3(codec) : nullptr);
}

}  // namespace

Owned<AVCodecContext> NewVideoEncoder(AVCodecID codec, AVPixelFormat pixels, os::Size size,
                                      AVRational rate) {
  constexpr int kRowsPerThread = 48;
  constexpr int kLargestAspectTerm = 255;
  Owned<AVCodecContext> encoder = NewEncoder(codec);
  if (!encoder || size.width <= 0 || size.height <= 0) return nullptr;
  encoder->width = size.width;
  encoder->height = size.height;
  encoder->pix_fmt = pixels;
  encoder->framerate = rate;
  encoder->time_base = av_inv_q(rate);
  av_reduce(&encoder->sample_aspect_ratio.num, &encoder->sample_aspect_ratio.den,
            int64_t{4} * size.height, int64_t{3} * size.width, kLargestAspectTerm);
  encoder->thread_count =
      std::clamp(size.height / kRowsPerThread, 1, std::min(av_cpu_count(), kMostThreads));
  return encoder;
}

Owned<AVCodecContext> NewAudioEncoder(AVCodecID codec, const WAVEFORMATEX& format) {
  Owned<AVCodecContext> encoder = NewEncoder(codec);
  if (!encoder || format.wBitsPerSample != 16 || format.nChannels == 0) return nullptr;
  encoder->sample_fmt = AV_SAMPLE_FMT_S16;
  encoder->sample_rate = static_cast<int>(format.nSamplesPerSec);
  encoder->time_base = {1, encoder->sample_rate};
  av_channel_layout_default(&encoder->ch_layout, format.nChannels);
  return encoder;
}

Owned<AVCodecContext> OpenEncoder(Owned<AVCodecContext> encoder) {
  if (!encoder || avcodec_open2(encoder.get(), nullptr, nullptr) < 0) return nullptr;
  return encoder;
}

HRESULT TakePacket(AVCodecContext& encoder, AVPacket& packet,
                   const std::function<HRESULT()>& feed) {
  int status;
  while ((status = avcodec_receive_packet(&encoder, &packet)) == AVERROR(EAGAIN)) {
    if (const HRESULT result = feed(); Failed(result)) return result;
  }
  if (status == AVERROR_EOF) return S_FALSE;
  return status < 0 ? E_FAIL : S_OK;
}

}  // namespace media
