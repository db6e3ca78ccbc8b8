/*
 * Checks how title text is measured, fitted, wrapped, aligned and drawn, in lines and in columns.
 * The layout functions are called directly with a font; the item tests build a
 * CTaggedTitleTextItem through Item, draw it with Drawn and measure the blue ink. Expected sizes
 * follow from the font height, as characters have fixed widths, while line heights are asked of
 * the font itself.
 */
#include "engine/title/title_text_item.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "engine/title/text_layout.h"
#include "engine/title/title_attributes.h"
#include "tests/engine/title/ink.h"

namespace engine {
namespace {

using test::InkBounds;
using test::IsNear;

// In this face a full-width character is as wide as the font is high, and a Latin one half of that.
LOGFONT Gothic(int height, bool for_columns = false) {
  // A negative height sets the size of the characters rather than of the line. The @ picks the
  // face with turned characters, and the escapement, in tenths of a degree, turns the line to run
  // downwards.
  LOGFONT font = os::MakeLogFont((for_columns ? "@" : "") + std::string(os::kGothicFace), -height);
  font.lfEscapement = for_columns ? -900 : 0;
  return font;
}

int LineHeight(int height) { return TitleFont(Gothic(height)).GlyphOf("■").extent.height; }

CTaggedTitleTextItem Item(const std::string& text, uint32_t layout, const os::Rect& box,
                          const LOGFONT& font = Gothic(40), uint32_t options = 0) {
  CTaggedTitleTextItem item;
  item.SetText(text);
  item.SetFont(font);
  item.SetTextColor(RGB(0, 0, 255));
  item.SetLayout(layout);
  item.SetOptions(options);
  // The bounds come last, when the text, font, layout and options that fitting and wrapping depend
  // on are set.
  item.SetBounds(box, true);
  return item;
}

QImage Drawn(CCanvasItem& item) {
  return test::Painted([&](QPainter& painter) { item.Draw(painter); });
}

TEST(TextLayout, MeasuresLinesAndColumns) {
  TitleFont plain(Gothic(40));
  TitleFont turned(Gothic(40, true));
  const std::string text = "日本ab\r\n語";
  // Two full and two half characters make 2 * 40 + 2 * 20 = 120. Without the lines flag the break
  // takes no room and the last character follows on: 160.
  EXPECT_EQ(MeasureText(text, plain, kLayoutLines), (os::Size{120, 2 * LineHeight(40)}));
  EXPECT_EQ(MeasureText(text, plain, 0), (os::Size{160, LineHeight(40)}));
  EXPECT_EQ(MeasureText(text, turned, kLayoutColumns), (os::Size{2 * LineHeight(40), 120}));
  EXPECT_EQ(MeasureText("", plain, kLayoutLines), os::Size{});
}

TEST(TextLayout, FitsTheFontToTheBox) {
  // Three characters share the width: 200 / 3 gives 66 and 61 / 3 gives 20. The third box is
  // limited by its height instead. The size never falls below 1, and the largest box stops short
  // of the 3333 its width would allow.
  for (const auto& [box, height] : {std::pair{os::Size{200, 500}, -66},
                                    {{61, 500}, -20},
                                    {{500, LineHeight(30)}, -30},
                                    {{0, 0}, -1},
                                    {{9999, 9999}, -933}}) {
    EXPECT_EQ(FitFontToBox("日本語", box, Gothic(40), kLayoutLines).lfHeight, height);
  }
  // With both options set, the text shrinks to 20 and stays on one line, so the bounds end at 10 +
  // 3 * 20 = 70.
  auto item = Item("日本語", kLayoutLines, {10, 10, 71, 200}, Gothic(40), kTextFit | kTextWrap);
  EXPECT_EQ(item.GetRect(), (os::Rect{10, 10, 70, 10 + LineHeight(20)}));
}

TEST(TextLayout, WrapsBetweenWholeCharacters) {
  TitleFont font(Gothic(40));
  EXPECT_EQ(WrapText("あいうえおか", {120, 1}, font), "あいう\nえおか");
  // The break already there is kept and starts the count again: five half characters take 100, and
  // one more full one would make 140.
  EXPECT_EQ(WrapText("あいう\r\nabcdeお", {120, 1}, font), "あいう\r\nabcde\nお");
  // A line takes at least one character even when the box is narrower, and the combining mark
  // stays with its letter.
  EXPECT_EQ(WrapText("あか\u3099い", {10, 1}, font), "あ\nか\u3099\nい");
  auto item = Item("あいうえお", kLayoutColumns, {0, 0, 300, 80}, Gothic(40, true), kTextWrap);
  EXPECT_EQ(item.GetDisplayText(), "あい\nうえ\nお");
  // Columns fill from the right, so the right edge stays at 300 and the left one moves.
  EXPECT_EQ(item.GetRect(), (os::Rect{300 - 3 * LineHeight(40), 0, 300, 80}));
}

TEST(TextItem, AlignsLinesAndColumnsInItsBox) {
  struct Case {
    uint32_t layout;
    bool turned;
    QRect ink;
  };
  // The text is 80 long in a box of 200, so it starts at 20, at 20 + 60 = 80 or at 220 - 80 = 140.
  // Columns do the same downwards, against the right edge.
  for (const Case& c : {Case{0x1001, false, {20, 20, 80, 40}},
                        {0x1100, false, {80, 20, 80, 40}},
                        {0x1002, false, {140, 20, 80, 40}},
                        {0x2010, true, {180, 20, 40, 80}},
                        {0x2100, true, {180, 80, 40, 80}},
                        {0x2020, true, {180, 140, 40, 80}}}) {
    auto item = Item("■■", c.layout, {20, 20, 220, 220}, Gothic(40, c.turned));
    EXPECT_TRUE(IsNear(InkBounds(Drawn(item)), c.ink, 5)) << std::hex << c.layout;
  }
}

TEST(TextItem, PutsEachColumnLeftOfTheLastAndKeepsItsCharactersUpright) {
  auto turned = Item("一\n■■", 0x2010, {0, 0, 83, 80}, Gothic(40, true));
  const QImage image = Drawn(turned);
  // The first column is the right one. Its character is a level stroke, so ink wider than high
  // shows that it was not turned.
  EXPECT_TRUE(IsNear(InkBounds(image, Qt::blue, {40, 0, 40, 80}), {42, 17, 36, 4}, 4));
  EXPECT_TRUE(IsNear(InkBounds(image, Qt::blue, {0, 0, 40, 80}), {0, 0, 40, 80}, 5));

  // With neither the line nor the column flag, the break is ignored and both squares stand side by
  // side.
  auto level = Item("■\n■", 0x10, {0, 0, 80, 40});
  EXPECT_TRUE(IsNear(InkBounds(Drawn(level)), {0, 0, 80, 40}, 5));
}

TEST(TextItem, StartsATooWideLineAtTheLeftAndClipsItOnRequest) {
  auto free = Item("■■■", 0x1002, {20, 20, 80, 60});
  EXPECT_TRUE(IsNear(InkBounds(Drawn(free)), {20, 20, 120, 40}, 5));
  auto clipped = Item("■■■", 0x1002, {20, 20, 80, 60}, Gothic(40), kTextClip);
  // The box ends before 80, while QRect counts its right edge as the last dot inside.
  EXPECT_EQ(InkBounds(Drawn(clipped)).right(), 79);
}

TEST(TextItem, RescalesItsBoundsFontAndShadow) {
  auto item = Item("■", kLayoutLines, {10, 20, 50, 60});
  item.SetOffset(10, -4);
  EXPECT_EQ(item.GetOffsetRect(), (os::Rect{20, 16, 60, 56}));
  item.Rescale(2);
  EXPECT_EQ(item.GetRect(), (os::Rect{20, 40, 100, 120}));
  // The offset grows with the bounds: 10 and -4 become 20 and -8.
  EXPECT_EQ(item.GetScaledOffsetRect(), (os::Rect{40, 32, 120, 112}));
  EXPECT_TRUE(IsNear(InkBounds(Drawn(item)), {20, 40, 80, 80}, 10));
}

TEST(TextItem, BendsItsTextIntoTheEnvelope) {
  const os::Rect box = {20, 20, 140, 60};
  auto item = Item("■■■", kLayoutLines, box);
  const QRect straight = InkBounds(Drawn(item));
  item.SetDeformed(true);
  EXPECT_TRUE(IsNear(InkBounds(Drawn(item)), straight, 2));

  // The corners run from the top left down and round to the top right, so the height grows from 40
  // at the left to 240 at the right.
  const Envelope funnel = {QPoint(0, 100), QPoint(0, 140), QPoint(300, 240), QPoint(300, 0)};
  item.SetFrame(funnel);
  item.SetBounds(box, true);
  EXPECT_EQ(item.GetFrame(), funnel);
  const QImage image = Drawn(item);
  EXPECT_LT(InkBounds(image, Qt::blue, {20, 0, 10, 240}).height(), 60);
  EXPECT_GT(InkBounds(image, Qt::blue, {270, 0, 10, 240}).height(), 160);

  // An empty box moves the item to its corner: the bounds take the 300 by 240 of the envelope, but
  // nothing is drawn.
  item.SetBounds({5, 7, 5, 7}, false);
  EXPECT_EQ(item.GetRect(), (os::Rect{5, 7, 305, 247}));
  EXPECT_TRUE(InkBounds(Drawn(item)).isNull());
}

TEST(GuideLine, HoldsEveryPointButTheLastOrTellsTheUserWhyNot) {
  std::vector<QPoint> line = {{0, 0}, {2, 2}, {2, 0}};
  EXPECT_TRUE(BuildGuideLine(line));
  // The last point, (2, 0), is left out.
  EXPECT_EQ(line, (std::vector<QPoint>{{0, 0}, {1, 1}, {2, 2}, {2, 1}}));

  for (auto [points, caption] : {std::pair{std::vector<QPoint>{{1, 1}}, "Not enough points!"},
                                 {{{0, 0}, {64001, 0}}, "Too many points!"}}) {
    EXPECT_FALSE(BuildGuideLine(points));
    EXPECT_TRUE(points.empty());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::topLevelWidgets().size(), 1);
    // The message box outlives the call. Taking ownership deletes it here, so the next round again
    // finds exactly one window.
    const std::unique_ptr<QWidget> box(QApplication::topLevelWidgets().front());
    EXPECT_EQ(box->windowTitle().toStdString(), caption);
  }
}

}  // namespace
}  // namespace engine
