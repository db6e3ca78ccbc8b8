/*
 * Checks where a title is placed for each motion and alignment, and what CStoryTitle draws on a
 * frame at a given time. The placement tests call PlaceTitle with plain numbers. The others share
 * a fixture that holds one title, draws it on a new surface and turns that into an image, whose
 * ink is then measured.
 */
#include "engine/title/story_title.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/title/title_placement.h"
#include "platform/ui/surface_image.h"
#include "tests/engine/title/ink.h"

namespace engine {
namespace {

using media::kSecond;
using test::InkBounds;
using test::IsNear;

TEST(TitlePlacement, EachMotionRunsBetweenItsTwoEnds) {
  // In an area of 100: from and to for a text of 30, then for a text of 150.
  const int ends[8][4] = {{-30, 70, -150, 0}, {-30, 100, -150, 100}, {0, 70, -50, 0},
                          {0, 100, -50, 100}, {100, 0, 100, -50},    {100, -30, 100, -150},
                          {70, 0, 0, -50},    {70, -30, 0, -150}};
  // The last argument is how far the motion has come, here 0 or 1. Motions 9 to 16 repeat 1 to 8
  // with the axes swapped. Where a text of 30 rests against an edge, at 0 or 70, one of 150 rests
  // at -50 or 0.
  for (int motion = 1; motion <= 8; ++motion) {
    for (int i = 0; i < 4; ++i) {
      const int text = i < 2 ? 30 : 150;
      const int at = ends[motion - 1][i];
      EXPECT_EQ(PlaceTitle({100, 60}, {text, 10}, motion, 0x30001, i % 2),
                (os::Rect{at, 50, at + text, 60}));
      EXPECT_EQ(PlaceTitle({60, 100}, {10, text}, motion + 8, 0x10003, i % 2),
                (os::Rect{50, at, 60, at + text}));
    }
  }
  // The distance covered is cut to whole dots: 130 * 0.33 = 42.9 gives 42, and 100 - 42 = 58.
  EXPECT_EQ(PlaceTitle({100, 100}, {30, 30}, 6, 0, 0.33).left, 58);
}

TEST(TitlePlacement, WithoutAMotionTheAlignmentDecides) {
  EXPECT_EQ(PlaceTitle({100, 60}, {30, 10}, 0, 0x10001, 0.5), (os::Rect{0, 0, 30, 10}));
  // A motion past 16 counts as none, and this alignment gives the middle: (100 - 31) / 2 = 34 and
  // (60 - 10) / 2 = 25.
  EXPECT_EQ(PlaceTitle({100, 60}, {31, 10}, 17, 0x70000, 0.5), (os::Rect{34, 25, 65, 35}));
  // Centred, a text that is too wide overhangs on both sides; one that is too high starts at the
  // top, although the alignment is to the bottom.
  EXPECT_EQ(PlaceTitle({100, 60}, {131, 80}, 0, 0x30002, 0.5), (os::Rect{-15, 0, 116, 80}));
}

class StoryTitle : public testing::Test {
 protected:
  StoryTitle() {
    title_.SetText("■");
    title_.SetLength(10 * kSecond);
  }

  // Each frame is drawn on a thread of its own, as successive outputs do.
  QImage Frame(media::Time offset, os::Size size = {320, 240}) {
    const auto frame = media::Surface::Create(size.width, size.height);
    // The join must come before the surface is read and before the captured references go out of
    // scope.
    std::thread([&] { title_.DrawOnFrame(*frame, offset); }).join();
    return ui::ToImage(*frame);
  }

  CStoryTitle title_;
  TitleAttributes attributes_ = DefaultTitleAttributes();
};

TEST_F(StoryTitle, RollsUpBetweenItsLeadInAndLeadOutAtTheScaleOfTheFrame) {
  title_.SetLeadIn(2 * kSecond);
  title_.SetLeadOut(4 * kSecond);
  // Of the 10 s, the motion takes those between the leads, from 2 to 6. The text is out of sight
  // at both ends and in the middle of the frame at 4.
  EXPECT_TRUE(InkBounds(Frame(2 * kSecond)).isNull());
  EXPECT_TRUE(IsNear(InkBounds(Frame(4 * kSecond)), {135, 95, 50, 50}, 8));
  EXPECT_TRUE(InkBounds(Frame(6 * kSecond)).isNull());

  const QRect small = InkBounds(Frame(4 * kSecond));
  // At twice the scale the frame of 320 takes 640 of the 722 dots, which leaves 41 on each side.
  const QRect doubled(small.topLeft() * 2 + QPoint(41, 0), small.size() * 2);
  EXPECT_TRUE(IsNear(InkBounds(Frame(4 * kSecond, {722, 480})), doubled, 2));
  title_.SetText("■■");
  EXPECT_TRUE(
      IsNear(InkBounds(Frame(4 * kSecond, {722, 480})), doubled.adjusted(-50, 0, 50, 0), 2));
}

TEST_F(StoryTitle, AFrameLooksTheSameWhateverWasDrawnBeforeIt) {
  const std::string text = "長い長い題名の一行目です\nand a second\n三\n四\n五\n六\n七\n八\n九";
  for (const int motion : {2, 6, 10, 14}) {
    title_.SetMotion(motion);
    title_.SetText(text);
    std::vector<QImage> in_sequence(10);
    for (int second = 0; second < 10; ++second) {
      in_sequence[second] = Frame(second * kSecond, {64, 48});
    }
    for (int second = 0; second < 10; ++second) {
      // Setting the text again makes each frame the first one after a change, while the pass above
      // drew on from the frame before.
      title_.SetText(text);
      EXPECT_TRUE(Frame(second * kSecond, {64, 48}) == in_sequence[second])
          << motion << " " << second;
    }
    // Blank images would be equal too, so one frame must show ink.
    EXPECT_FALSE(InkBounds(in_sequence[5]).isNull());
  }
}

TEST_F(StoryTitle, ClippingSparesTheLastItalicLetter) {
  title_.SetMotion(0);
  title_.SetText("海");
  attributes_.font.lfItalic = 1;
  title_.SetAttributes(attributes_);
  const QRect clipped = InkBounds(Frame(0));
  attributes_.options = 0;
  title_.SetAttributes(attributes_);
  EXPECT_EQ(clipped, InkBounds(Frame(0)));
}

TEST_F(StoryTitle, CastsItsShadowUnderTheWholeText) {
  title_.SetMotion(0);
  const QSize plain = InkBounds(Frame(0)).size();
  attributes_.shadow_on = 1;
  attributes_.shadow_color = RGB(255, 0, 0);
  for (const QPoint offset : {QPoint(6, 2), QPoint(-20, -20)}) {
    attributes_.shadow_x = static_cast<int16_t>(offset.x());
    attributes_.shadow_y = static_cast<int16_t>(offset.y());
    title_.SetAttributes(attributes_);
    const QImage frame = Frame(0);
    const QRect text = InkBounds(frame);
    EXPECT_EQ(text.size(), plain);
    // The text hides part of its shadow, so both sides are joined with the text's box before they
    // are compared.
    EXPECT_EQ(InkBounds(frame, Qt::red) | text, text.translated(offset) | text);
  }
}

TEST_F(StoryTitle, SurvivesAbsurdFontsAndAnEmptyText) {
  title_.SetMotion(0);
  // The lowest value has no positive counterpart in 32 bits, so a height cannot simply be negated.
  for (const int32_t height : {INT32_MIN, INT32_MAX}) {
    for (const uint32_t options : {kTextClip, kTextFit, kTextWrap}) {
      attributes_.font.lfHeight = height;
      attributes_.options = options;
      title_.SetAttributes(attributes_);
      title_.SetText("■");
      EXPECT_EQ(InkBounds(Frame(0, {64, 480})), QRect(0, 0, 64, 480));
      title_.SetText("");
      EXPECT_TRUE(InkBounds(Frame(0, {64, 480})).isNull());
    }
  }
}

}  // namespace
}  // namespace engine
