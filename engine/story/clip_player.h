#pragma once

#include <span>

#include "engine/media/media_stream_reader.h"
#include "engine/story/media_clip.h"

namespace engine {

// The pictures of one clip during an output, at the output's size and with its title picture.
class ClipPlayer {
 public:
  explicit ClipPlayer(int index) : index_(index) {}

  HRESULT Open(const CMediaClip& clip, os::Size size);

  // `offset` counts from the in point and never goes back. Past the source's end its last picture
  // stays. `scratch` holds a bottom-up picture of the frame's size, with padded rows.
  HRESULT Draw(const CMediaClip& clip, media::Time offset, media::Surface& frame,
               std::span<uint8_t> scratch);

  // Among the present clips.
  int index() const { return index_; }

 private:
  HRESULT CatchUp(media::Time time);

  const int index_;
  CMediaStreamReader reader_;
  media::Time duration_ = 0;
  const media::Surface* picture_ = nullptr;
  media::Time picture_end_ = 0;
  os::PackedDib overlay_;
};

}  // namespace engine
