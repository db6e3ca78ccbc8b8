/*
 * Checks that bitmaps turn into Qt images and back without being flipped or recoloured, and that
 * the fonts keep the text widths that layouts count on.
 */
#include "platform/ui/graphics.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "platform/ui/font.h"
#include "tests/support/editor/windows.h"

namespace ui {
namespace {

TEST(Graphics, PicturesStayUprightAndKeepTheirColours) {
  os::PackedDib dib(3, 2);
  // Sets the third byte of each dot in row 0, which is red; the other row stays black.
  for (int x = 0; x < 3; ++x) dib.Row(0)[x * os::kBytesPerDot + 2] = 255;
  const QImage image = ToImage(dib);
  EXPECT_EQ(image.pixelColor(2, 0), ToColor(RGB(255, 0, 0)));
  EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::black));
  EXPECT_EQ(ToDib(image), dib);

  QImage canvas(20, 20, QImage::Format_RGB32);
  QPainter painter(&canvas);
  DrawStretched(painter, canvas.rect(), dib);
  EXPECT_EQ(canvas.pixelColor(10, 0), QColor(Qt::red));
  EXPECT_EQ(canvas.pixelColor(10, 19), QColor(Qt::black));
}

TEST(Fonts, TheGothicFaceHasTheWidthsThatTheLayoutsAreMeasuredFor) {
  const QFontMetrics metrics(GothicFont(-12));
  // Ten digits of 6 pixels each; the seven full-width characters below take 12 each.
  EXPECT_EQ(metrics.horizontalAdvance("0123456789"), 60);
  EXPECT_EQ(metrics.horizontalAdvance("単位：フレーム"), 84);
  EXPECT_EQ(QFontMetrics(GothicFont(16)).horizontalAdvance("00"), 16);
}

}  // namespace
}  // namespace ui
