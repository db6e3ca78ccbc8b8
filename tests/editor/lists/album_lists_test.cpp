/*
 * Drives the scrolling lists of album names, clips, sounds and pictures with files on disk and
 * simulated mouse input, and checks which rows they show and what a drag out of them carries. The
 * tests fill a list made by the shared fixture, then click, scroll or drag at fixed heights, so
 * the expected row follows from the row height and the scroll position. Files have to be in place
 * before a list is filled, because it reads the disk at that moment.
 */
#include "companions/album_store/album_store.h"
#include "editor/lists/album_list.h"
#include "editor/lists/album_name_list.h"
#include "editor/skin/resource_module.h"
#include "platform/os/file.h"
#include "platform/os/module.h"
#include "platform/os/path.h"
#include "tests/editor/lists/list_fixture.h"

namespace editor {
namespace {

using test::ColorAt;
using test::TempPath;
using test::WriteText;
using Names = std::vector<std::string>;

// Also called with a CMpegAlbumAudioWnd, so that class has to stay convertible to the parameter's
// type.
Names NamesIn(const CMpegChromakeyWnd& list) {
  Names names;
  for (const AlbumItem& item : list.GetItems()) names.push_back(os::GetFileName(item.path));
  return names;
}

class AlbumNameListTest : public ListTest<CImageTextListWnd> {
 protected:
  // Fifteen of them fit.
  AlbumNameListTest() {
    Names names = {"サンプル", "とてもとても長い名前のついた家族旅行のアルバム"};
    while (names.size() < 17) names.push_back("アルバム " + std::to_string(names.size()));
    list_->SetItems(names);
  }
};

TEST_F(AlbumNameListTest, AClickSelectsAndADoubleClickAsksForTheAlbum) {
  Scroll(ScrollCode::LineDown);
  // Rows are 20 high: y 45 is visible row 45 / 20 = 2, and the line scrolled before makes it item
  // 3.
  test::DoubleClick(list_, {50, 45});
  EXPECT_EQ(list_->GetSelection(), 3);
  EXPECT_TRUE(test::PumpUntil([&] { return !main_.messages.empty(); }));
  EXPECT_EQ(main_.messages, test::Messages{{WM_SHOW_VIDEO_ALBUM}});
  EXPECT_EQ(ColorAt(list_, {170, 45}), QColor(0x909090));
  test::Screenshot(&main_, "album_names");

  list_->SetItems({"one", "two"});
  // With two items left, y 45 hits no row and the click changes nothing: the old selection 3
  // outlives SetItems, while the scroll position goes back to 0.
  test::Click(list_, {50, 45});
  EXPECT_EQ(list_->GetSelection(), 3);
  EXPECT_EQ(list_->GetListScrollPos(), 0);
  EXPECT_FALSE(Bar().IsScrollBarEnabled());
}

TEST_F(AlbumNameListTest, DraggingPastAnEdgeScrollsOneRowForEachMove) {
  test::MousePress(list_, {50, 30});
  // The list is 305 high, so 310 lies below it: the move scrolls by one and selects the last whole
  // row, 1 + 14 = 15. With 17 items the top row stops at 2, which is why 312 stays at 16. Above
  // the list the new top row is selected, 1 and then 0.
  for (const auto& [y, selection] : {std::pair{310, 15}, {311, 16}, {312, 16}, {-5, 1}, {-6, 0}}) {
    test::MouseMove(list_, {50, y});
    EXPECT_EQ(list_->GetSelection(), selection) << y;
  }
  test::MouseRelease(list_, {50, 90});
  // The button is up, so this move must leave row 90 / 20 = 4 selected.
  test::MouseMove(list_, {50, 200});
  EXPECT_EQ(list_->GetSelection(), 4);
}

using AlbumListTest = ListTest<CMpegAlbumWnd>;

TEST_F(AlbumListTest, ListsTheMediaFilesThatExistAndDragsThemAsClips) {
  PutClip("root/a/1.MPG", {.kind = test::ClipKind::VideoCd, .color = 0xC02020});
  PutClip("root/a/2 音楽.wav", {.kind = test::ClipKind::Wav});
  for (const char* name : {"3 とても長い名前の運動会", "4", "5", "6"}) {
    PutClip("root/a/" + std::string(name) + ".avi", {.color = 0x2040C0});
  }
  // None of the three may add to the six files above: one is deleted before the fill, one ends in
  // .m2v and one has no extension.
  for (const char* name : {"gone.avi", "other.m2v", "plain"}) {
    companions::AlbumStore::Open(TempPath("root"))->AddFile(0, WriteText(TempPath(name), ""), {});
  }
  os::RemoveFile(TempPath("gone.avi"));
  list_->FillFromAlbum(TempPath("root"), 0);
  ASSERT_EQ(list_->GetCount(), 6);
  test::Screenshot(&main_, "album");

  // The rows are 61 high, so their contents lie 2 lower.
  EXPECT_TRUE(IsNear(ColorAt(list_, {12, 51}), QColor(0xC02020)));
  EXPECT_EQ(ColorAt(list_, {12, 52}), kListBackground);
  EXPECT_EQ(ColorAt(list_, {12, 70}),
            CResourceModule::FindImage(SkinBitmap::NoThumbnail).pixelColor(0, 0));
  EXPECT_EQ(DragAt(61, DragFormat::Movie).value().Path(), TempPath("root/a/2 音楽.wav"));

  test::Click(&Bar(), {7, 300});
  Scroll(ScrollCode::PageDown);
  // Six rows of 61 in a height of 305 leave one step to scroll, so the click and the page together
  // end at 1. Then y 300 is row 300 / 61 = 4, plus 1: the sixth file.
  EXPECT_EQ(DragAt(300, DragFormat::Movie).value().Path(), TempPath("root/a/6.avi"));

  list_->FillFromAlbum(TempPath("absent"), 0);
  EXPECT_FALSE(Bar().IsScrollBarEnabled());
  EXPECT_FALSE(DragAt(10, DragFormat::Movie));
}

using AudioListTest = ListTest<CMpegAlbumAudioWnd>;

TEST_F(AudioListTest, ListsTheProgramsMp3FilesAndThenTheAlbumsSounds) {
  for (const char* name : {"a.WAV", "b.avi", "c.mp3"}) WriteText(TempPath("root/a/") + name, "");
  const std::string mp3 = WriteText(os::GetModuleDir() + "/shipped.MP3", "");
  const std::string wav = WriteText(os::GetModuleDir() + "/shipped.wav", "");
  list_->FillFromAlbum(TempPath("root"), 0);
  // These two lie outside the temporary folder, so they go as soon as the list has read them; the
  // list keeps its items.
  os::RemoveFile(mp3);
  os::RemoveFile(wav);
  EXPECT_EQ(NamesIn(*list_), (Names{"shipped.MP3", "a.WAV", "c.mp3"}));
  EXPECT_EQ(DragAt(10, DragFormat::Movie).value().Path(), mp3);
}

using PictureListTest = ListTest<CMpegChromakeyWnd>;

TEST_F(PictureListTest, ABrokenBitmapIsListedWithoutAPicture) {
  QImage green(30, 20, QImage::Format_RGB32);
  green.fill(Qt::green);
  test::Bytes file = ui::ToDib(green).ToBmp();
  test::WriteBytes(TempPath("titles/a.BMP"), file);
  test::WriteBytes(TempPath("titles/b.png"), file);
  // 100 bytes keep the 54 of the BMP headers but cut the pixels short, so the file is still
  // listed. The two bytes of short.bmp are too few for that, and b.png is left out for its
  // extension although its content is a whole bitmap.
  file.resize(100);
  test::WriteBytes(TempPath("titles/cut.bmp"), file);
  WriteText(TempPath("titles/short.bmp"), "BM");
  list_->LoadFolder(TempPath("titles"));

  ASSERT_EQ(NamesIn(*list_), (Names{"a.BMP", "cut.bmp"}));
  EXPECT_EQ(ColorAt(list_, {40, 30}), QColor(Qt::green));
  EXPECT_TRUE(list_->GetItems()[1].picture.empty());
  EXPECT_EQ(DragAt(30, DragFormat::TitlePicture).value().Path(), TempPath("titles/a.BMP"));
  EXPECT_FALSE(DragAt(130, DragFormat::TitlePicture));
}

// An album folder of 80 characters holding a name of 184 is more than the drag block holds.
TEST_F(PictureListTest, APictureWhosePathIsTooLongForTheBlockDragsWhole) {
  QImage blue(30, 20, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  const std::string folder = TempPath(std::string(80, 'f'));
  const std::string path = folder + "/" + std::string(180, 'p') + ".bmp";
  test::WriteBytes(path, ui::ToDib(blue).ToBmp());
  list_->LoadFolder(folder);
  ASSERT_EQ(list_->GetItems().size(), 1u);
  // DragAt would rebuild the data from the block of one format; here everything offered is kept,
  // as the block alone cannot hold the path.
  const std::unique_ptr<QMimeData> data = test::AllOfferedDuring([&] {
    test::MouseDrag(list_, {40, 30}, {41, 30});
  });
  EXPECT_EQ(TakeDragItem(*data, DragFormat::TitlePicture).value().Path(), path);
}

}  // namespace
}  // namespace editor
