#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

// Owners for the codec libraries' objects. Only the media layer's own sources include this.
namespace media {

struct FfmpegDelete {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

template <class T>
using Owned = std::unique_ptr<T, FfmpegDelete>;

// Without these the scaler darkens the picture a little at every conversion.
constexpr int kAccurateScaling =
    SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;

// These throw std::bad_alloc.
Owned<AVFrame> NewFrame();
Owned<AVPacket> NewPacket();

// Lets the libraries read or write through the caller's functions; one of the two is null.
using TransferBytes = int(void* owner, uint8_t* bytes, int size);
using SeekToOffset = int64_t(void* owner, int64_t offset, int whence);
Owned<AVIOContext> NewIo(int buffer_size, void* owner, TransferBytes* read, TransferBytes* write,
                         SeekToOffset* seek);

inline uint8_t* PlaneRow(const AVFrame& frame, int plane, int y) {
  return frame.data[plane] + ptrdiff_t{y} * frame.linesize[plane];
}

// Every way into the libraries calls this first.
void SilenceLibraries();

}  // namespace media
