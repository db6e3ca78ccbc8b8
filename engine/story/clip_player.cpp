/*
 * Draws the pictures of one clip into output frames. Open comes first and loads the scaled title
 * picture and the source's duration. Each Draw brings the current picture up to the wanted time,
 * stretches it into the frame and, where the title is due, lays that on top.
 */
#include "engine/story/clip_player.h"

#include <algorithm>

#include "engine/picture/keyed_overlay.h"
#include "engine/picture/surface.h"

namespace engine {
namespace {

using media::Time;

bool ShowsTitlePicture(const CMediaClip& clip, Time offset) {
  const Time duration = clip.GetTitlePictureDuration();
  // A negative duration counts back from the clip's end: in a span of 10 s, 3 s shows the title
  // before 3 s, and -3 s shows it from 7 s on.
  return duration >= 0 ? offset < duration : offset >= clip.GetSpan() + duration;
}

}  // namespace

HRESULT ClipPlayer::Open(const CMediaClip& clip, os::Size size) {
  overlay_ = clip.LoadTitlePicture(size.width, size.height);
  const HRESULT result = reader_.OpenVideo(clip.GetPath());
  return Failed(result) ? result : reader_.GetDuration(duration_);
}

HRESULT ClipPlayer::Draw(const CMediaClip& clip, Time offset, Surface& frame,
                         std::span<uint8_t> scratch) {
  HRESULT result = CatchUp(clip.GetInPoint() + offset);
  if (!Failed(result)) result = BltWholeSurface(*picture_, frame);
  if (Failed(result) || overlay_.empty() || !ShowsTitlePicture(clip, offset)) return result;

  const BITMAPINFOHEADER header = os::Rgb24Header(frame.width(), frame.height());
  // The overlay works on bottom-up rows, so the frame takes a detour through the scratch buffer.
  CopySurfaceToDib(frame, frame.size(), frame.pitch(), scratch.data());
  OverlayKeyedDib(header, scratch.data(), overlay_.header(), overlay_.bits().data(), header,
                  scratch.data());
  CopyDibToSurface(frame, frame.size(), frame.pitch(), scratch.data());
  return S_OK;
}

// A picture still counts at the very moment that it ends.
HRESULT ClipPlayer::CatchUp(Time time) {
  time = std::min(time, duration_);
  if (picture_ && time <= picture_end_) return S_OK;
  // With pictures that end at 100 and 200, time 100 still belongs to the first, so the seek aims
  // at 99.
  reader_.Seek(time - 1);
  if (reader_.NextVideoSample(picture_) != S_OK) return E_FAIL;
  Time start = 0;
  return reader_.GetSampleTimes(start, picture_end_);
}

}  // namespace engine
