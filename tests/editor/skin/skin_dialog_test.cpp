/*
 * Checks how a skin dialog turns a layout resource into placed buttons and backgrounds. The
 * helpers write the binary layout chunk by chunk, the fixture stores it beside the bitmaps, and
 * Panel loads, paints and logs clicks. Positions in a layout are meant for a window of 800 by 600,
 * and anchors adapt them to the real size.
 */
#include "editor/skin/skin_dialog.h"

#include <QPainter>

#include "companions/skin/resource_table.h"
#include "platform/ui/graphics.h"
#include "tests/editor/skin/own_resources.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using ui::Edges;

TEST(AnchorRect, MovesStretchesOrCentres) {
  const std::pair<uint32_t, QRect> cases[] = {
      {0xA000'0000, Edges(10, 500, 111, 758)},  {0x2000'0000, Edges(10, 668, 111, 758)},
      {0x5000'0000, Edges(10, 500, 335, 590)},  {0x1000'0004, Edges(234, 500, 335, 590)},
      {0x0000'0004, Edges(461, 500, 562, 590)}, {0xC000'0003, Edges(10, 500, 111, 590)},
  };
  for (const auto& [flags, anchored] : cases) {
    EXPECT_EQ(AnchorRect(flags, Edges(10, 500, 111, 590), {0, 0, 1024, 768}), anchored) << flags;
  }
}

void WriteWords(os::RecordWriter& writer, std::initializer_list<uint32_t> words) {
  for (const uint32_t word : words) writer.Write<uint32_t>(word);
}

void WriteChunk(os::RecordWriter& layout, std::string_view tag, const os::RecordWriter& data) {
  layout.WriteBytes(os::AsBytes(tag));
  // The size counts the data alone, without tag and size field, so a reader can skip a chunk it
  // does not know.
  layout.Write<uint32_t>(data.size());
  layout.WriteBytes(data.bytes());
}

os::Bytes MakeLayout() {
  os::RecordWriter buttons, backgrounds, layout;
  // Button 41 lacks the bit 0x1000'0000, the visible style of Win32 windows, and so starts hidden.
  WriteWords(buttons, {2, 41, 0x4000'0000, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0});
  buttons.WriteZeros(2);
  WriteWords(buttons, {42, 0x5000'0000, 700, 10, 790, 40, 0, kAnchorRight, 1, 0, 0, 0});
  // The text length is in bytes, two for each character.
  buttons.Write<uint8_t>(4);
  buttons.WriteText("終了");
  buttons.WriteZeros(3);  // A chunk may be longer than its records.
  WriteWords(backgrounds, {1, 0, 0, 0, 590, 10, 600, 0, kAnchorBottom, 2});

  WriteWords(layout, {3, 0});
  // Holds valid buttons under an unknown tag; if it were read, the panel would get more than two
  // children.
  WriteChunk(layout, "????", buttons);
  WriteChunk(layout, "NBWC", buttons);
  WriteChunk(layout, "RDBC", backgrounds);
  return layout.bytes();
}

class Panel : public CSkinDialog {
 public:
  Panel() : CSkinDialog(Kind::Child) {}
  std::vector<int> clicked;

 protected:
  void OnSkinButton(int id) override { clicked.push_back(id); }
  void OnPaint(QPainter& painter) override { PaintLayout(painter, rect()); }
};

using SkinDialogTest = test::OwnResourcesTest;

TEST_F(SkinDialogTest, BuildsAnchoredButtonsToolTipsAndBackgroundsFromALayout) {
  AddPlainBitmap(1, {4, 4});
  AddPlainBitmap(2, {4, 4});
  AddResource(companions::kPanelControlType, 7, MakeLayout());
  auto* panel = ui::CreateChild<Panel>(&parent_, {0, 0, 400, 300}, 0);
  EXPECT_FALSE(panel->LoadLayout(SkinLayout{8}));
  ASSERT_TRUE(panel->LoadLayout(SkinLayout{7}));

  ASSERT_EQ(panel->children().size(), 2);
  EXPECT_TRUE(FindButton(*panel, 41)->isHidden());
  CWndButton* button = FindButton(*panel, 42);
  // The right margin of 800 - 790 = 10 holds in a panel 400 wide, so the right edge is 390.
  EXPECT_EQ(button->geometry(), Edges(300, 10, 390, 40));
  EXPECT_EQ(test::ColorAt(button, {89, 29}), ColorOf(1));
  // The strip from 590 to 600 moves to 290 to 300 with the bottom edge.
  EXPECT_EQ(test::ColorAt(panel, {9, 299}), ColorOf(2));
  test::Click(button);
  EXPECT_EQ(panel->clicked, std::vector{42});

  panel->ActivateToolTips(false);
  EXPECT_EQ(button->toolTip(), "");
  // The text must survive being switched off.
  panel->ActivateToolTips(true);
  EXPECT_EQ(button->toolTip(), "終了");

  panel->DestroyButtons();
  EXPECT_TRUE(panel->children().empty());
  // The background belongs to the layout and outlives the buttons.
  EXPECT_EQ(test::ColorAt(panel, {9, 299}), ColorOf(2));
}

}  // namespace
}  // namespace editor
