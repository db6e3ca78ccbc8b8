/*
 * Draws one output frame at a time: the clip under the frame's middle goes into picture_, a
 * running transition blends the next clip over it, titles follow, and the result is copied into
 * the caller's buffer. Until that last copy the same buffer is lent to the clip players as scratch
 * space. CreateSurfaces has to succeed before the first frame, since the drawing dereferences the
 * surfaces without a check.
 */
#include "engine/story/frame_renderer.h"

#include <utility>

namespace engine {

using media::Time;

bool FrameRenderer::CreateSurfaces(os::Size size) {
  for (auto* surface : {&picture_, &incoming_picture_, &blend_}) {
    *surface = CreateRgb24Surface(size.width, size.height);
    if (!*surface) return false;
  }
  return true;
}

FillResult FrameRenderer::RenderVideoFrame(int32_t frame, std::span<uint8_t> buffer) {
  // Frames are sampled at their middle, so a cut falls on the nearest frame.
  const Time start = story_.FrameToTime(frame);
  const Time middle = start + story_.GetFramePeriod() / 2;
  Time offset = 0;
  const int index = story_.FindClipAtTime(middle, offset);
  if (index < 0) return FillResult::End;

  if (!outgoing_ || outgoing_->index() != index) {
    // A clip that came in through a transition is open at the right place already.
    outgoing_ = std::exchange(incoming_, nullptr);
    // The effect belongs to the clip going out, so it is made once when the clip changes, not for
    // each frame. Without one, DrawTransition leaves the picture alone.
    transition_ =
        CDxTransition::CreateTransition(story_.GetValidClip(index)->GetTransitionEffect());
  }
  if (Failed(DrawClip(outgoing_, index, offset, *picture_, buffer)) ||
      Failed(DrawTransition(middle, buffer))) {
    return FillResult::Failed;
  }
  DrawTitles(start);
  CopySurfaceToDib(*picture_, picture_->size(), picture_->pitch(), buffer.data());
  return FillResult::Filled;
}

HRESULT FrameRenderer::DrawClip(std::unique_ptr<ClipPlayer>& player, int index, Time offset,
                                Surface& frame, std::span<uint8_t> scratch) {
  const CMediaClip& clip = *story_.GetValidClip(index);
  if (!player || player->index() != index) {
    player = std::make_unique<ClipPlayer>(index);
    if (const HRESULT result = player->Open(clip, frame.size()); Failed(result)) return result;
  }
  return player->Draw(clip, offset, frame, scratch);
}

HRESULT FrameRenderer::DrawTransition(Time time, std::span<uint8_t> scratch) {
  Time offset = 0;
  const int index = transition_ ? story_.FindTransitionClipAtTime(time, offset) : -1;
  if (index < 0) return S_OK;
  if (const HRESULT result = DrawClip(incoming_, index, offset, *incoming_picture_, scratch);
      Failed(result))
    return result;

  // The transition is stored with the clip before the incoming one, hence index - 1. An offset of
  // 10 in a transition of 40 gives 0.25.
  const double progress =
      static_cast<double>(offset) / static_cast<double>(story_.GetTransitionLength(index - 1));
  if (!Failed(transition_->Setup(*picture_, *incoming_picture_, *blend_)) &&
      !Failed(transition_->Execute(progress))) {
    // The blended picture becomes picture_ by swapping pointers, so titles and the final copy need
    // not know of it. If the effect fails, picture_ still holds the outgoing clip and the frame
    // counts as filled.
    std::swap(picture_, blend_);
  }
  return S_OK;
}

void FrameRenderer::DrawTitles(Time time) {
  Time offset = 0;
  const int index = story_.FindTitleAtTime(time, offset);
  if (index >= 0) story_.GetTitleItem(index)->DrawOnFrame(*picture_, offset);
}

}  // namespace engine
