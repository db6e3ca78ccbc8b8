#pragma once

#include <QImage>
#include <map>
#include <memory>

#include "platform/os/packed_dib.h"

class QPainter;

namespace editor {

// Thumbnails are whole frames, far too large to shrink at every paint. This keeps each one at the
// size it was last drawn in, for as long as its clip holds it.
class ThumbnailCache {
 public:
  using Thumbnail = std::shared_ptr<const os::PackedDib>;

  // Stretches the thumbnail, if there is one, over `target`.
  void Draw(QPainter& painter, const QRect& target, const Thumbnail& thumbnail);

 private:
  std::map<Thumbnail::weak_type, QImage, std::owner_less<>> images_;
};

}  // namespace editor
