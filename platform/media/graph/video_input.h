#pragma once

#include <thread>

#include "platform/media/bounded_queue.h"
#include "platform/media/graph/filter.h"
#include "platform/media/graph/movie_recipe.h"

namespace media {

// A writer's video pin. It converts the colours on a thread of its own, between the source's thread
// and the one that takes the packets and thereby runs the encoder.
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
  void Start(GraphEvents& events);

  // S_FALSE once the stream has ended and the encoder is drained.
  HRESULT NextPacket(AVPacket& packet);

  // Turns further samples away.
  void Abandon();

 private:
  static constexpr size_t kDepth = 4;

  HRESULT ConvertAll();

  const std::unique_ptr<MovieRecipe>& recipe_;
  Owned<AVCodecContext> encoder_;
  Owned<AVFrame> blank_ = NewFrame();  // What all frames have in common.
  BoundedQueue<MediaSample> samples_{kDepth};
  BoundedQueue<Owned<AVFrame>> frames_{kDepth};
  std::jthread converter_;
};

}  // namespace media
