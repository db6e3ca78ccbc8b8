/*
 * Paints skin bitmaps into small images and checks single dots or whole pictures. The bitmaps come
 * from the test program's own resource table, filled through the fixture before the painter looks
 * them up by id. A grid whose dots encode their position shows which source dot landed where, and
 * plain bitmaps turn a frame into text. The last test needs no skin: it builds bitmap files in
 * memory and decodes them.
 */
#include "editor/skin/bitmap_painter.h"

#include <QPainter>

#include "editor/skin/bitmap_resource.h"
#include "editor/skin/image_back_window.h"
#include "tests/editor/skin/own_resources.h"

namespace editor {
namespace {

using Painter = CImageBitmapPainter;

class BitmapPainterTest : public test::OwnResourcesTest {
 protected:
  // Every dot of this 16 by 16 bitmap tells where it lies.
  static QColor Dot(int x, int y) { return {x, y, 200}; }
  static SkinBitmap AddGrid() {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i) image.setPixelColor(i % 16, i / 16, Dot(i % 16, i / 16));
    return AddBitmap(1, image);
  }

  // The drawing as text: the id of the plain bitmap that shows at each dot, modulo 10.
  static std::string Picture(QSize size, const std::function<void(QPainter&)>& draw) {
    const QImage image = Paint(size, draw);
    std::string text;
    for (int y = 0; y < size.height(); ++y, text += ' ') {
      for (int x = 0; x < size.width(); ++x) {
        // ColorOf puts the id into the green channel, so green gives it back: 12 becomes '2', and
        // 0 is untouched background.
        const int id = image.pixelColor(x, y).green();
        text += id == 0 ? '.' : static_cast<char>('0' + id % 10);
      }
    }
    return text;
  }

  static QImage Paint(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined content, so it needs a fill before dots left unpainted can be
    // compared.
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
  }
};

TEST_F(BitmapPainterTest, LookupsSearchTheProgramUntilALoadFails) {
  const SkinBitmap grid = AddGrid();
  EXPECT_EQ(Painter::GetBitmapSize(grid), QSize(16, 16));
  // Ids count within a resource type: bitmap 1 does not answer for layout 1.
  EXPECT_TRUE(CResourceModule::FindPanelControl(SkinLayout{1}).empty());

  EXPECT_FALSE(module_.LoadModule("Absent.dll"));
  EXPECT_TRUE(CResourceModule::FindImageBitmap(grid).empty());
  EXPECT_EQ(Painter::GetBitmapSize(grid), QSize(0, 0));
  // A missing bitmap measures 0 by 0, and tiling with it must still end and draw nothing.
  EXPECT_EQ(Picture({2, 1}, [&](QPainter& p) { Painter::Tile(p, grid, {0, 0, 2, 1}); }), ".. ");
}

TEST_F(BitmapPainterTest, DrawsTheWholeOrAPartTopDown) {
  const SkinBitmap grid = AddGrid();
  const QImage image = Paint({40, 20}, [&](QPainter& painter) {
    Painter::Draw(painter, grid);
    // Takes columns 2 to 5 of the grid, so dot (20, 9) shows source dot (2, 9); a picture read
    // bottom-up would give another row.
    Painter::Draw(painter, grid, {20, 0, 4, 10}, {2, 0, 4, 10});
    Painter::Draw(painter, grid, {30, 0, 10, 20}, {7, 9, 1, 1});
  });
  EXPECT_EQ(image.pixelColor(15, 14), Dot(15, 14));
  EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(20, 9), Dot(2, 9));
  EXPECT_EQ(image.pixelColor(39, 19), Dot(7, 9));
}

TEST_F(BitmapPainterTest, TilesFromTheCornerAndCropsTheLastTiles) {
  const SkinBitmap grid = AddGrid();
  const QImage image = Paint({50, 30}, [&](QPainter& p) {
    Painter::Tile(p, grid, {3, 5, 40, 20});
  });
  EXPECT_EQ(image.pixelColor(3, 5), Dot(0, 0));
  // Tiles count from (3, 5): 42 - 3 = 39 leaves 7 after two tiles of 16, and 24 - 5 = 19 leaves 3
  // after one.
  EXPECT_EQ(image.pixelColor(42, 24), Dot(7, 3));
  EXPECT_EQ(image.pixelColor(43, 24), QColor(Qt::black));
  // An empty rectangle stands for the bitmap's own size at the origin.
  EXPECT_EQ(Paint({20, 20}, [&](QPainter& p) { Painter::Tile(p, grid, {}); }),
            Paint({20, 20}, [&](QPainter& p) { Painter::Draw(p, grid); }));
}

TEST_F(BitmapPainterTest, PutsFramesAndBarsTogether) {
  const SkinBitmap base{10};
  // Bitmap 15, the lower left corner, is twice as wide as the others, to show where a frame takes
  // its left width from.
  for (uint32_t id = 10; id < 19; ++id) AddPlainBitmap(id, {id == 15 ? 2 : 1, 1});
  const auto picture = [&](auto draw, QRect rect) {
    return Picture({6, 3}, [&](QPainter& painter) { draw(painter, base, rect); });
  };
  // Digits 0, 2, 5 and 7 are corners, 1, 3, 4 and 6 edges, and 8 the middle, which the two frames
  // below leave open. DrawFrame8b makes the left edge and lower corner as wide as bitmap 15; the
  // others keep one dot.
  EXPECT_EQ(picture(Painter::DrawFrame9, {1, 0, 5, 3}), ".01112 .38884 .56667 ");
  EXPECT_EQ(picture(Painter::DrawFrame8, {1, 0, 5, 3}), ".01112 .3...4 .56667 ");
  EXPECT_EQ(picture(Painter::DrawFrame8b, {1, 0, 5, 3}), ".01112 .33..4 .55667 ");
  EXPECT_EQ(picture(Painter::DrawBar3, {1, 1, 5, 2}), "...... .01112 .01112 ");
  // At 2 by 2 the corners use up the room, and the edges and middle must vanish.
  EXPECT_EQ(picture(Painter::DrawFrame9, {3, 1, 2, 2}), "...... ...02. ...57. ");
}

TEST_F(BitmapPainterTest, ABackWindowStretchesItsBitmap) {
  auto* back =
      ui::CreateChild<CImageBackWnd>(&parent_, {5, 5, 30, 30}, 0, AddPlainBitmap(4, {2, 2}));
  EXPECT_EQ(test::ColorAt(back, {29, 29}), ColorOf(4));
}

TEST(BitmapResource, FindsTheBitsBehindAnyColourTable) {
  const struct {
    uint16_t depth;
    uint32_t colors_used;
    size_t offset;
    uint32_t row;  // Black, then red.
  } cases[] = {{1, 0, 48, 0x40},
               {4, 0, 104, 0x01},
               {8, 0, 1064, 0x0100},
               {8, 2, 48, 0x0100},
               {16, 5, 40, 0x7C00'0000}};
  for (const auto& [depth, colors_used, offset, row] : cases) {
    const BITMAPINFOHEADER header{
        .biWidth = 2, .biHeight = 1, .biBitCount = depth, .biClrUsed = colors_used};
    EXPECT_EQ(GetBitsOffset(header), offset);

    os::RecordWriter file;
    // The file header stays zero, so decoding cannot depend on an offset stored there.
    file.WriteZeros(os::kBmpFileHeaderSize);
    file.Write<BITMAPINFOHEADER>(header);
    // Byte 44 starts the second colour, red; the first, at 40, is black.
    for (size_t at = sizeof header; at < offset; at += 4)
      file.Write<uint32_t>(at == 44 ? 0xFF0000 : 0);
    // Without its row of dots the file is too short and must give a null image.
    EXPECT_TRUE(DecodeBitmapResource(file.bytes()).isNull());
    file.Write<uint32_t>(row);
    const QImage image = DecodeBitmapResource(file.bytes());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << depth;
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::red)) << depth;
  }
}

}  // namespace
}  // namespace editor
