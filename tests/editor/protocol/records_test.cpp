/*
 * Pins the values that editor messages and the registry carry: story item references packed into
 * one number, percentages of a clip, and named strings.
 */
#include "editor/protocol/records.h"

#include <gtest/gtest.h>

#include "editor/protocol/story_item_ref.h"
#include "editor/protocol/string_table.h"

namespace editor {
namespace {

using engine::Track;

TEST(StoryItemRef, PacksTrackAndColumnAndFillsInTheSelection) {
  // The high word is the track and the low word the column: 2 and 0x7FFF.
  EXPECT_EQ((StoryItemRef{Track::Audio2, StoryItemRef::kAppend}.ToParam()), 0x27FFF);
  EXPECT_EQ(StoryItemRef::Selected().ToParam(), -1);

  const StoryItemRef selection{Track::Audio1, 4};
  EXPECT_EQ(StoryItemRef::FromParam(-1).Resolve(selection), selection);
  // A low word of 0xFFFF is -1 and takes column 4 from the selection, while track 2 stays.
  EXPECT_EQ(StoryItemRef::FromParam(0x2FFFF).Resolve(selection), (StoryItemRef{Track::Audio2, 4}));
  EXPECT_EQ(StoryItemRef::FromParam(0x30002).Resolve({}), (StoryItemRef{Track::Titles, 2}));
  EXPECT_EQ(StoryItemRef::FromParam(-1).Resolve({}), std::nullopt);
  // 0x8000 is negative as a signed word and stands for no column.
  EXPECT_EQ(StoryItemRef::FromParam(0x8000).Resolve({}), std::nullopt);
}

TEST(StoryItemInfo, RoundsItsPercentages) {
  StoryItemInfo info;
  info.in_point = 1;
  info.out_point = 3;
  info.overlap_after = 2;
  info.UpdatePercentages();
  // With length still 0 there is nothing to divide by, so the result is 0.
  EXPECT_EQ(info.out_percent, 0);

  info.length = 3;
  info.UpdatePercentages();
  EXPECT_EQ(std::tuple(info.in_percent, info.out_percent, info.overlap_before_percent,
                       info.overlap_after_percent),
            std::tuple(33, 100, 0, 67));
}

TEST(StringTable, NamesRegistryValues) {
  const auto key = os::RegKey::Create(os::RegRoot::LocalMachine, LoadString(StringId::SettingsKey));
  std::string root = "default";
  ReadRegString(root, key, StringId::AlbumRootValue);
  WriteRegString("旅行", key, StringId::LastAlbumValue);
  // Reading the missing value has also stored the default under its name.
  EXPECT_EQ(key.Query("ZANDIR PATH"), "default");
  EXPECT_EQ(key.Query("LastAlbum"), "旅行");
  EXPECT_EQ(LoadString(StringId{999}), "");
}

}  // namespace
}  // namespace editor
