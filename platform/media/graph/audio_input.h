#pragma once

#include "platform/media/bounded_queue.h"
#include "platform/media/graph/filter.h"
#include "platform/media/graph/movie_recipe.h"

namespace media {

// A writer's audio pin. The thread that takes the packets runs the encoder.
class AudioInput final : public InputPin {
 public:
  AudioInput(std::string_view name, const std::unique_ptr<MovieRecipe>& recipe)
      : InputPin(name), recipe_(recipe) {}

  HRESULT Accept(const MediaType& type) override;
  HRESULT Receive(MediaSample sample) override;
  void EndOfStream() override { samples_.Close(); }

  // Null until the pin is connected.
  const AVCodecContext* encoder() const { return encoder_.get(); }

  // S_FALSE once the stream has ended and the encoder is drained.
  HRESULT NextPacket(AVPacket& packet);

 private:
  static constexpr size_t kDepth = 2;

  size_t Gather(size_t wanted);
  HRESULT Feed();

  const std::unique_ptr<MovieRecipe>& recipe_;
  Owned<AVCodecContext> encoder_;
  BoundedQueue<MediaSample> samples_{kDepth};
  os::Bytes pending_;
  size_t taken_ = 0;  // Of the pending bytes.
  size_t block_align_ = 0;
  int64_t position_ = 0;
  bool ended_ = false;
};

}  // namespace media
