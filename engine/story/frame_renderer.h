#pragma once

#include <memory>

#include "engine/output/sample_source.h"
#include "engine/picture/surface.h"
#include "engine/picture/transition.h"
#include "engine/story/clip_player.h"
#include "engine/story/story_project.h"

namespace engine {

// Renders the frames of one output, in rising order. A clip's file stays open while the clip plays.
class FrameRenderer {
 public:
  explicit FrameRenderer(const CStoryProject& story) : story_(story) {}

  bool CreateSurfaces(os::Size size);

  // Fills the buffer with bottom-up rows, padded to four bytes.
  FillResult RenderVideoFrame(int32_t frame, std::span<uint8_t> buffer);

  // The frame last rendered.
  const Surface& picture() const { return *picture_; }

 private:
  HRESULT DrawClip(std::unique_ptr<ClipPlayer>& player, int index, media::Time offset,
                   Surface& frame, std::span<uint8_t> scratch);
  HRESULT DrawTransition(media::Time time, std::span<uint8_t> scratch);
  void DrawTitles(media::Time time);

  const CStoryProject& story_;
  std::unique_ptr<ClipPlayer> outgoing_, incoming_;
  std::unique_ptr<CDxTransition> transition_;
  std::unique_ptr<Surface> picture_, incoming_picture_, blend_;
};

}  // namespace engine
