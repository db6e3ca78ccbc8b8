#pragma once

#include <functional>

#include "platform/media/graph/media_type.h"
#include "platform/media/stream/ffmpeg.h"
#include "platform/os/geometry.h"
#include "platform/os/hresult.h"

namespace media {

// What tells one kind of movie file from another.
class MovieRecipe {
 public:
  virtual ~MovieRecipe() = default;

  // Null when this kind of file cannot hold such pictures or such sound.
  virtual Owned<AVCodecContext> OpenVideoEncoder(const VideoInfo& video) const = 0;
  virtual Owned<AVCodecContext> OpenAudioEncoder(const WAVEFORMATEX& audio) const = 0;

  virtual const char* container() const = 0;
  virtual void SetUpContainer(AVFormatContext& container) const = 0;
};

// An encoder that is set up as far as the type tells, for a 4:3 display; null when there is none.
Owned<AVCodecContext> NewVideoEncoder(AVCodecID codec, AVPixelFormat pixels, os::Size size,
                                      AVRational rate);
Owned<AVCodecContext> NewAudioEncoder(AVCodecID codec, const WAVEFORMATEX& format);

// Null when the encoder refuses its settings.
Owned<AVCodecContext> OpenEncoder(Owned<AVCodecContext> encoder);

// Calls `feed` until the encoder has a packet. S_FALSE once it is drained.
HRESULT TakePacket(AVCodecContext& encoder, AVPacket& packet, const std::function<HRESULT()>& feed);

}  // namespace media
