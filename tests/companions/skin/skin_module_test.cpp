/*
 * Checks that the skin module holds the pictures and panel layouts that the code refers to by
 * number. One test takes the numbers out of the header's text and looks them up, the other
 * compares the buttons read from each layout with the table of id ranges. They lean on each other:
 * a layout new to the header fails the first test until the table has it, and from then on the
 * second test reads it.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/panel_layout.h"
#include "editor/skin/resource_module.h"
#include "tests/support/files.h"

namespace editor {
namespace {

using IdRange = std::pair<int, int>;

// Every layout, with the buttons that its dialog acts on.
const std::map<SkinLayout, std::vector<IdRange>> kExpectedButtons = {
    {SkinLayout::PreviewPanel, {{8001, 8004}, {8011, 8014}}},
    {SkinLayout::PictureTimeDialog, {{1001, 1008}}},
    {SkinLayout::ProgressDialog, {{2, 2}}},
    {SkinLayout::MessageOk, {{1, 1}}},
    {SkinLayout::MessageYesNo, {{6, 7}}},
    {SkinLayout::ToolTipOptionDialog, {{1, 2}, {13001, 13001}}},
    {SkinLayout::TransitionDialog, {{1001, 1003}, {1011, 1033}}},
    {SkinLayout::OutputDialog,
     {{1, 2}, {15000, 15002}, {15100, 15101}, {15200, 15203}, {15300, 15303}}},
    {SkinLayout::TitleDialog, {{1, 2}, {17001, 17017}, {17100, 17102}, {17200, 17200}}},
    {SkinLayout::ClipDialog, {{1, 2}}},
    {SkinLayout::MainLarge, {{1001, 1009}, {1011, 1014}}},
    {SkinLayout::MainSmall, {{1001, 1009}, {1011, 1014}}},
};

// The numbers of four or five digits in the text.
std::vector<uint32_t> IdsIn(const QString& text) {
  std::vector<uint32_t> ids;
  for (const auto& match : QRegularExpression(R"(\b\d{4,5}\b)").globalMatch(text)) {
    ids.push_back(match.captured().toUInt());
  }
  return ids;
}

class SkinModuleTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(module_.LoadModule(kSkinModuleName)); }

  static QSize SizeOf(SkinBitmap id) { return CImageBitmapPainter::GetBitmapSize(id); }

  CResourceModule module_;
};

// An enumeration cannot be walked, so the ids are read from the header that names them all.
TEST_F(SkinModuleTest, HoldsEverythingThatTheCodeNames) {
  const QStringList sections =
      QString::fromStdString(test::ReadText(SKIN_IDS_HEADER)).split("enum class SkinLayout");
  // Two parts mean that the words occur exactly once; bitmap ids are sought before them and layout
  // ids after.
  ASSERT_EQ(sections.size(), 2);

  std::vector<uint32_t> bitmaps = IdsIn(sections[0]);
  // Without this known id, a pattern that matched nothing would let the loop over the bitmaps pass
  // unrun.
  ASSERT_THAT(bitmaps, testing::Contains(static_cast<uint32_t>(SkinBitmap::NoThumbnail)));
  for (const SkinBitmap frame : {SkinBitmap::FileDialogBody, SkinBitmap::FileDialogCaption}) {
    // Pieces 1 to 8 are numbered on from the frame's own id.
    for (int piece = 1; piece < 9; ++piece) bitmaps.push_back(static_cast<uint32_t>(frame) + piece);
  }
  for (const uint32_t id : bitmaps) EXPECT_FALSE(SizeOf(SkinBitmap{id}).isEmpty()) << id;
  for (const uint32_t id : IdsIn(sections[1])) {
    EXPECT_TRUE(kExpectedButtons.contains(SkinLayout{id})) << id;
  }
}

TEST_F(SkinModuleTest, EveryLayoutHasItsDialogsButtonsWithPicturesAndToolTips) {
  for (const auto& [layout, ranges] : kExpectedButtons) {
    SCOPED_TRACE(static_cast<int>(layout));
    std::vector<int> expected, found;
    for (const auto& [first, last] : ranges) {
      // Both ends belong to the range: {2, 2} gives one id and {8001, 8004} four.
      for (int id = first; id <= last; ++id) expected.push_back(id);
    }
    for (const auto& button : ReadPanelLayout(CResourceModule::FindPanelControl(layout)).buttons) {
      SCOPED_TRACE(button.id);
      found.push_back(button.id);
      EXPECT_FALSE(button.tool_tip.empty());
      const auto [normal, pressed, hover, disabled] = button.bitmaps;
      for (const SkinBitmap face : {normal, pressed, hover, disabled}) {
        EXPECT_EQ(SizeOf(face), button.rect.size());
        // A face may share the normal picture just when it has the same id; a second id for the
        // same picture fails.
        EXPECT_EQ(CResourceModule::FindImage(face) == CResourceModule::FindImage(normal),
                  face == normal);
      }
    }
    // The order is free, but an extra, missing or repeated button fails.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
  }
}

}  // namespace
}  // namespace editor
