#pragma once

#include <atomic>
#include <thread>

#include "platform/media/bounded_queue.h"
#include "platform/media/graph/filter.h"
#include "platform/media/graph/movie_recipe.h"

namespace media {

// A writer's video pin. It converts the colours and runs the encoder on threads of their own,
// between the source's thread and the one that takes the packets.
class VideoInput final : public InputPin {
 public:
  VideoInput(std::string_view name, const std::unique_ptr<MovieRecipe>& recipe)
      : InputPin(name), recipe_(recipe) {}
  ~VideoInput() override { Abandon(); }

  HRESULT Accept(const MediaType& type) override;
  HRESULT Receive(MediaSample sample) override;
  void EndOfStream() override { samples_.Close(); }

  // Null until the pin is connected.
  const AVCodecContext* encoder() const { return encoder_.get(); }
  // Fails when a thread cannot be started; then no sample is taken.
  HRESULT Start(GraphEvents& events);

  // S_FALSE once the stream has ended and the encoder is drained.
  HRESULT NextPacket(AVPacket& packet);

  // Turns further samples away.
  void Abandon();

 private:
  // The queues bridge a source that stops now and then to read a second of sound.
  static constexpr size_t kPictureDepth = 4;
  static constexpr size_t kFrameDepth = 16;
  static constexpr size_t kPacketDepth = 16;

  HRESULT ConvertAll();
  HRESULT EncodeAll();

  const std::unique_ptr<MovieRecipe>& recipe_;
  Owned<AVCodecContext> encoder_;
  Owned<AVFrame> blank_ = NewFrame();  // What all frames have in common.
  BoundedQueue<MediaSample> samples_{kPictureDepth};
  BoundedQueue<Owned<AVFrame>> frames_{kFrameDepth};
  BoundedQueue<Owned<AVPacket>> packets_{kPacketDepth};
  std::atomic<HRESULT> encoded_ = S_FALSE;  // How the encoder ended, once `packets_` is drained.
  std::jthread converter_;
  std::jthread coder_;
};

}  // namespace media
