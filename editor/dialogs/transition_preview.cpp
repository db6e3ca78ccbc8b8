/*
 * Steps two clips through one overlap together and blends each pair of frames into a small
 * picture. Restart sets both start times and the length, and each NextFrame then asks both clips
 * for the frame at the same elapsed time, runs the transition over them and moves on by one frame
 * period. Each clip keeps its own reader and its last picture, so a time it has already shown
 * costs no reading.
 */
#include "editor/dialogs/transition_preview.h"

#include "engine/media/frame_search.h"
#include "engine/picture/surface.h"
#include "platform/ui/surface_image.h"

namespace editor {
namespace {

using media::Time;

std::unique_ptr<media::Surface> NewPicture() {
  return engine::CreateRgb24Surface(TransitionPreview::kSize.width(),
                                    TransitionPreview::kSize.height());
}

}  // namespace

TransitionPreview::TransitionPreview(const std::string& outgoing_path,
                                     const std::string& incoming_path)
    : outgoing_(outgoing_path), incoming_(incoming_path), output_(NewPicture()) {}

void TransitionPreview::SetEffect(uint32_t effect_code) {
  transition_ = engine::CDxTransition::CreateTransition(effect_code);
}

void TransitionPreview::Restart(Time outgoing_start, Time incoming_start, Time length) {
  outgoing_start_ = outgoing_start;
  incoming_start_ = incoming_start;
  length_ = length;
  elapsed_ = 0;
}

QImage TransitionPreview::NextFrame() {
  // Reading goes forward only, so the jump back at the start of a round needs a seek in both
  // clips.
  const bool rewind = elapsed_ == 0;
  const media::Surface& outgoing = outgoing_.FrameAt(outgoing_start_ + elapsed_, rewind);
  const media::Surface& incoming = incoming_.FrameAt(incoming_start_ + elapsed_, rewind);
  // A length of 0 would divide by zero; it counts as finished, and a cut then shows the incoming
  // clip.
  const double progress =
      length_ > 0 ? static_cast<double>(elapsed_) / static_cast<double>(length_) : 1;
  elapsed_ += media::kFramePeriod;
  // The frame at exactly the full length is still shown, with progress 1. A length of three
  // periods gives elapsed times of 0, 1, 2 and 3 periods, then 0 again.
  if (elapsed_ > length_) elapsed_ = 0;

  if (!transition_) return ui::ToImage(progress < 0.5 ? outgoing : incoming);
  transition_->Setup(outgoing, incoming, *output_);
  transition_->Execute(progress);
  return ui::ToImage(*output_);
}

// The reader is declared before readable_, so it is already constructed when OpenVideo runs here.
TransitionPreview::Clip::Clip(const std::string& path)
    : readable_(!Failed(reader_.OpenVideo(path))), picture_(NewPicture()) {}

const media::Surface& TransitionPreview::Clip::FrameAt(Time time, bool rewind) {
  if (!readable_ || time == picture_time_) return *picture_;
  picture_time_ = time;
  if (rewind) engine::ReadFrameNear(reader_, time, [this] { return ReadNext(); });
  while (sample_end_ <= time && ReadNext() == S_OK) continue;
  const media::Surface* frame = nullptr;
  if (!Failed(reader_.GetSurface(frame))) engine::BltWholeSurface(*frame, *picture_);
  return *picture_;
}

// The sample's end changes only after a successful read; FrameAt fetches the surface itself once
// it has stopped skipping.
HRESULT TransitionPreview::Clip::ReadNext() {
  const media::Surface* frame = nullptr;
  Time start = 0;
  const HRESULT result = reader_.NextVideoSample(frame);
  return result == S_OK ? reader_.GetSampleTimes(start, sample_end_) : result;
}

}  // namespace editor
