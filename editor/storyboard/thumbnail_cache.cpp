/*
 * Scales a thumbnail when it is first drawn or wanted in another size, and otherwise paints the
 * stored image.
 */
#include "editor/storyboard/thumbnail_cache.h"

#include <QPainter>

#include "platform/ui/graphics.h"

namespace editor {

void ThumbnailCache::Draw(QPainter& painter, const QRect& target, const Thumbnail& thumbnail) {
  if (!thumbnail || thumbnail->empty() || target.isEmpty()) return;
  // Counted in device pixels: an 80 by 60 target at a ratio of 2 is stored as 160 by 120.
  const QSize size = target.size() * painter.device()->devicePixelRatio();
  QImage& image = images_[thumbnail];
  if (image.size() != size) {
    image = ui::ToImage(*thumbnail).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The caller's pointer keeps the present entry from expiring, and erasing other entries of a
    // map leaves the reference to its image valid.
    std::erase_if(images_, [](const auto& entry) { return entry.first.expired(); });
  }
  painter.drawImage(target, image);
}

}  // namespace editor
