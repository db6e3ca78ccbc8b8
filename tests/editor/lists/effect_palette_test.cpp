/*
 * Checks that the effect list keeps animated previews just for the rows in view, that a dragged
 * row carries its effect code, and that an animation loops inside its window. Resizing or
 * scrolling the list changes its set of child windows, which the fixture reads back.
 */
#include "editor/lists/effect_palette.h"

#include "platform/os/module.h"
#include "tests/editor/lists/list_fixture.h"

namespace editor {
namespace {

class EffectPaletteTest : public ListTest<CEffectMgrWnd> {
 protected:
  std::vector<CAnimateCtrl*> Previews() const {
    std::vector<CAnimateCtrl*> previews;
    // Qt keeps children in the order of their creation, so the tests count on previews being made
    // from the top row down.
    for (QObject* child : list_->children()) {
      if (auto* preview = dynamic_cast<CAnimateCtrl*>(child)) previews.push_back(preview);
    }
    return previews;
  }
};

TEST_F(EffectPaletteTest, OnlyTheVisibleRowsHavePreviews) {
  test::Screenshot(&main_, "effects");
  list_->resize(190, 130);
  Scroll(ScrollCode::LineDown);
  // Two whole rows of 60 fit into 130; after one line down the lower one is the third effect.
  ASSERT_EQ(Previews().size(), 2U);
  EXPECT_EQ(Previews()[1]->geometry(), ui::Edges(12, 77, 72, 122));
  EXPECT_EQ(Previews()[1]->path(), os::GetModuleDir() + "/avi/Wipe(Vertical)_F.dat");

  list_->resize(190, 40);
  // Even a height below one row keeps one preview.
  EXPECT_EQ(Previews().size(), 1U);
  list_->resize(190, 50 * 56);
  // 2800 / 60 gives 46 whole rows, and the disabled bar shows that no effect is left over.
  EXPECT_EQ(Previews().size(), 46U);
  EXPECT_FALSE(Bar().IsScrollBarEnabled());
}

TEST_F(EffectPaletteTest, ADragCarriesTheCodeOfTheRow) {
  list_->resize(190, 304);
  const DragItemBlock block = DragAt(3 * 60 + 30, DragFormat::Effect).value();
  EXPECT_EQ(block.effect_code, 0x10003U);
  EXPECT_EQ(block.Path(), "");
  Scroll(ScrollCode::Bottom);
  EXPECT_EQ(DragAt(299, DragFormat::Effect).value().effect_code, 0x8000000DU);
  // Five rows end at 300, so the last four dots of the window belong to none.
  EXPECT_FALSE(DragAt(301, DragFormat::Effect));
}

TEST_F(EffectPaletteTest, AnAnimationRepeatsFittedIntoItsWindowAndAMissingOneStaysEmpty) {
  const std::string clip = PutClip(
      "loop.dat", {.frames = 3, .sound = false, .options = "-c:v rawvideo -pix_fmt bgr24 -bf 0"});
  auto* animation = ui::CreateChild<CAnimateCtrl>(list_, {0, 0, 120, 120}, 0, clip);
  // Frame 0 after frame 2 can only come from a second pass.
  for (const int frame : {1, 2, 0}) {
    EXPECT_TRUE(test::PumpUntil(
        [&] { return test::FrameNumberOf(ui::ToDib(test::Grab(animation))) == frame; }));
  }
  // A 320 x 240 picture becomes 120 x 90 here, which leaves (120 - 90) / 2 = 15 empty lines above
  // it.
  EXPECT_EQ(test::ColorAt(animation, {5, 14}), kListBackground);
  EXPECT_NE(test::ColorAt(animation, {5, 15}), kListBackground);

  delete animation;
  animation = ui::CreateChild<CAnimateCtrl>(list_, {0, 0, 10, 10}, 0, test::TempPath("absent.dat"));
  EXPECT_EQ(test::ColorAt(animation, {5, 5}), kListBackground);
}

}  // namespace
}  // namespace editor
