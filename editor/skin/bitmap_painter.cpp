/*
 * Paints skin bitmaps singly, tiled, or assembled into frames and bars. Frames and bars are built
 * from consecutive bitmap ids: a base id plus a piece number picks each part, its size sets the
 * layout, and Draw or Tile paints it. Corners and caps are drawn once to fill their cells, while
 * sides and middles repeat.
 */
#include "editor/skin/bitmap_painter.h"

#include <QPainter>

#include "editor/skin/resource_module.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

using Painter = CImageBitmapPainter;
using ui::BottomEdge;
using ui::Edges;
using ui::RightEdge;

// The order is that of the bitmap ids: with a base of 100, kTopLeft is 100 and kCentre is 108.
// Reordering the names would pick the wrong pictures.
enum FramePiece {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kCentre
};
enum BarPiece { kLeftCap, kMiddle, kRightCap };

// The pieces of one frame or bar. A piece that is left no room is not drawn.
class Pieces {
 public:
  Pieces(QPainter& painter, SkinBitmap base) : painter_(painter), base_(base) {}

  QSize Size(int piece) const { return Painter::GetBitmapSize(Id(piece)); }
  void Draw(int piece, const QRect& cell) const {
    // Without this test an empty cell would make Painter::Draw paint the whole image at the
    // origin.
    if (!cell.isEmpty()) Painter::Draw(painter_, Id(piece), cell);
  }
  void Tile(int piece, const QRect& cell) const {
    if (!cell.isEmpty()) Painter::Tile(painter_, Id(piece), cell);
  }

 private:
  SkinBitmap Id(int piece) const { return SkinBitmap{static_cast<uint32_t>(base_) + piece}; }

  QPainter& painter_;
  SkinBitmap base_;
};

// Returns the space inside the border. `left_piece` gives the width of the left side.
QRect DrawBorder(const Pieces& pieces, const QRect& rect, FramePiece left_piece) {
  const QSize first = pieces.Size(kTopLeft);
  const QSize last = pieces.Size(kBottomRight);
  // A 100 by 50 rect with a 4 by 5 first corner and a 6 by 7 last one leaves 90 by 38 inside.
  const QRect inner = rect.adjusted(first.width(), first.height(), -last.width(), -last.height());
  // With kBottomLeft, the left side and the lower left corner take that piece's width, while the
  // returned space still starts after the top left one.
  const int side = rect.x() + pieces.Size(left_piece).width();
  const int right = RightEdge(inner);
  const int bottom = BottomEdge(inner);

  pieces.Draw(kTopLeft, Edges(rect.x(), rect.y(), inner.x(), inner.y()));
  pieces.Tile(kTop, Edges(inner.x(), rect.y(), right, inner.y()));
  pieces.Draw(kTopRight, Edges(right, rect.y(), RightEdge(rect), inner.y()));
  pieces.Tile(kLeft, Edges(rect.x(), inner.y(), side, bottom));
  pieces.Tile(kRight, Edges(right, inner.y(), RightEdge(rect), bottom));
  pieces.Draw(kBottomLeft, Edges(rect.x(), bottom, side, BottomEdge(rect)));
  pieces.Tile(kBottom, Edges(side, bottom, right, BottomEdge(rect)));
  pieces.Draw(kBottomRight, Edges(right, bottom, RightEdge(rect), BottomEdge(rect)));
  return inner;
}

}  // namespace

void CImageBitmapPainter::Draw(QPainter& painter, SkinBitmap id, QRect target, QRect source) {
  const QImage image = CResourceModule::FindImage(id);
  if (image.isNull()) return;
  // An empty target means natural size at the painter's origin, whatever position the target held.
  if (target.isEmpty()) target = image.rect();
  if (source.isEmpty()) source = image.rect();
  if (target.size() == source.size()) {
    // A desktop that is enlarged by a fraction would otherwise make the lettering ragged.
    const bool was_smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, was_smooth);
  } else {
    ui::DrawStretched(painter, target, image.copy(source));
  }
}

void CImageBitmapPainter::Tile(QPainter& painter, SkinBitmap id, QRect target, QRect source) {
  if (target.isEmpty()) return Draw(painter, id, target, source);
  const QImage image = CResourceModule::FindImage(id);
  if (image.isNull()) return;
  QBrush tiles(source.isEmpty() ? image : image.copy(source));
  // Moves the pattern's origin to the target's corner; otherwise the tiles would line up with the
  // painter's origin and start partway through the image.
  tiles.setTransform(QTransform::fromTranslate(target.x(), target.y()));
  painter.fillRect(target, tiles);
}

void CImageBitmapPainter::DrawFrame9(QPainter& painter, SkinBitmap base, const QRect& rect) {
  const Pieces pieces(painter, base);
  // The border is drawn first, as its result is the cell that the centre fills.
  pieces.Tile(kCentre, DrawBorder(pieces, rect, kTopLeft));
}

void CImageBitmapPainter::DrawFrame8(QPainter& painter, SkinBitmap base, const QRect& rect) {
  DrawBorder({painter, base}, rect, kTopLeft);
}

void CImageBitmapPainter::DrawFrame8b(QPainter& painter, SkinBitmap base, const QRect& rect) {
  DrawBorder({painter, base}, rect, kBottomLeft);
}

void CImageBitmapPainter::DrawBar3(QPainter& painter, SkinBitmap base, const QRect& rect) {
  const Pieces pieces(painter, base);
  // Caps 8 and 12 wide leave 80 of a 100 wide rect for the middle; caps keep their width but take
  // the rect's height.
  const QRect middle =
      rect.adjusted(pieces.Size(kLeftCap).width(), 0, -pieces.Size(kRightCap).width(), 0);
  pieces.Draw(kLeftCap, Edges(rect.x(), rect.y(), middle.x(), BottomEdge(rect)));
  pieces.Tile(kMiddle, middle);
  pieces.Draw(kRightCap, Edges(RightEdge(middle), rect.y(), RightEdge(rect), BottomEdge(rect)));
}

// A missing image has size 0 by 0, so in a frame or bar its piece takes up no width or height.
QSize CImageBitmapPainter::GetBitmapSize(SkinBitmap id) {
  return CResourceModule::FindImage(id).size();
}

}  // namespace editor
