#pragma once

#include <QRect>

#include "editor/skin/skin_ids.h"

class QPainter;

namespace editor {

// Draws the skin's bitmaps. An empty target stands for the bitmap's own size at the origin and an
// empty source for the whole bitmap. A missing bitmap draws nothing.
class CImageBitmapPainter {
 public:
  // Stretches the source over the target.
  static void Draw(QPainter& painter, SkinBitmap id, QRect target = {}, QRect source = {});

  // Repeats the source over the target, from its top-left corner.
  static void Tile(QPainter& painter, SkinBitmap id, QRect target, QRect source = {});

  // Qt composes every window off the screen, so these need no buffer of their own.
  static void DrawViaMemoryDC(QPainter& painter, SkinBitmap id, QRect target = {},
                              QRect source = {}) {
    Draw(painter, id, target, source);
  }
  static void TileViaMemoryDC(QPainter& painter, SkinBitmap id, QRect target, QRect source = {}) {
    Tile(painter, id, target, source);
  }

  // Frames of consecutive bitmaps: the three pieces of the top row, the two sides, the three of the
  // bottom row and, in DrawFrame9, the centre. In DrawFrame8b the left side and the bottom-left
  // corner are as wide as that corner's bitmap rather than the top-left one's.
  static void DrawFrame9(QPainter& painter, SkinBitmap base, const QRect& rect);
  static void DrawFrame8(QPainter& painter, SkinBitmap base, const QRect& rect);
  static void DrawFrame8b(QPainter& painter, SkinBitmap base, const QRect& rect);

  // Left cap, repeated middle, right cap.
  static void DrawBar3(QPainter& painter, SkinBitmap base, const QRect& rect);

  // 0 by 0 when the bitmap is missing.
  static QSize GetBitmapSize(SkinBitmap id);
};

}  // namespace editor
