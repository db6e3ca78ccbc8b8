#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/media_stream_reader.h"
#include "engine/picture/transition.h"

namespace editor {

// Small pictures of one clip turning into the next. A clip that cannot be read is black.
class TransitionPreview {
 public:
  static constexpr QSize kSize{80, 60};

  TransitionPreview(const std::string& outgoing_path, const std::string& incoming_path);

  // A code without a transition previews as a cut.
  void SetEffect(uint32_t effect_code);

  // Begins an overlap of this length at these times of the two clips.
  void Restart(media::Time outgoing_start, media::Time incoming_start, media::Time length);

  // One frame further each time, and round again after the overlap's end.
  QImage NextFrame();

 private:
  class Clip {
   public:
    explicit Clip(const std::string& path);

    // The frame at this time; `rewind` is needed unless the time follows the one before.
    const media::Surface& FrameAt(media::Time time, bool rewind);

   private:
    HRESULT ReadNext();

    engine::CMediaStreamReader reader_;
    bool readable_;
    media::Time sample_end_ = 0;
    std::optional<media::Time> picture_time_;
    std::unique_ptr<media::Surface> picture_;
  };

  Clip outgoing_;
  Clip incoming_;
  std::unique_ptr<engine::CDxTransition> transition_;
  std::unique_ptr<media::Surface> output_;
  media::Time outgoing_start_ = 0;
  media::Time incoming_start_ = 0;
  media::Time length_ = 0;
  media::Time elapsed_ = 0;
};

}  // namespace editor
