/*
 * Tests the album store on real folders in the sandbox: which files count as entries, how the root
 * folder is first made, and how thumbnails and outside movies are remembered. Store opens the same
 * root anew at each call, so whatever a test sees through a second call must have been kept on
 * disk. FullDisk limits the bytes that can be written within its scope, to show that a failed
 * write leaves nothing half done.
 */
#include "companions/album_store/album_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "companions/album_store/first_use.h"
#include "companions/album_store/thumbnails.h"
#include "platform/os/folder.h"
#include "platform/os/user_folders.h"
#include "tests/support/clips/clips.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace companions {
namespace {

namespace fs = std::filesystem;
using test::ClipKind;
using test::TempPath;
using test::WriteText;
using Paths = std::vector<std::string>;

std::string PutClip(const std::string& name, const test::ClipRecipe& recipe = {}) {
  return test::WriteBytes(TempPath(name), test::ReadBytes(test::NumberedClip(recipe)));
}

AlbumStore Store() { return AlbumStore::Open(TempPath("root")).value(); }

Paths EntriesOf(AlbumStore store, int album) {
  Paths paths;
  for (int i = 0; i < store.EntryCount(album); ++i) paths.push_back(*store.EntryPath(album, i));
  return paths;
}

TEST(AlbumStore, FoldersAreAlbumsAndMediaFilesTheirEntriesInNameOrder) {
  // The expected order ignores case: by plain byte values B.MPG would come before a.wav. The
  // capital extension counts as well.
  const Paths media = {WriteText(TempPath("root/b/a.wav"), ""),
                       WriteText(TempPath("root/b/B.MPG"), ""),
                       WriteText(TempPath("root/b/海.avi"), "")};
  // None of these is an entry: wrong or missing extension, hidden name, a folder named like a
  // movie, or a file outside any album. The last three paths only create folders, of which the
  // hidden one is no album.
  for (const char* other : {"b/notes.txt", "b/avi", "b/.hidden.avi", "b/folder.avi/x.avi",
                            "loose.avi", "運動会/x", "C/x", ".trash/x"}) {
    WriteText(TempPath("root/") + other, "");
  }
  AlbumStore store = Store();
  ASSERT_EQ(store.AlbumCount(), 3);
  EXPECT_EQ(store.AlbumName(1), "C");
  EXPECT_EQ(store.AlbumKey(2), "運動会");
  EXPECT_EQ(EntriesOf(store, 0), media);
  EXPECT_EQ(store.EntryCount(1), 0);

  // Indexes below zero or one past the end must give an empty result, and AddFile must refuse them
  // too.
  EXPECT_FALSE(store.AlbumName(3) || store.EntryCount(-1) || store.EntryPath(0, 3) ||
               store.EntryThumbnail(0, -1) || store.AddFile(3, media[0], {}));
  EXPECT_FALSE(AlbumStore::Open(TempPath("absent")) || AlbumStore::Open(media[0]));
}

TEST(AlbumStore, TheUsualRootIsMadeOnceOnly) {
  EXPECT_EQ(AlbumStore::Open("")->AlbumName(0), "サンプル");
  // The count proves that the sample album was really there and deleted; otherwise the next check
  // would say nothing about its staying away.
  ASSERT_GT(fs::remove_all(os::VideosFolder() + "/Vendaro/サンプル"), 0U);
  EXPECT_EQ(AlbumStore::Open("")->AlbumCount(), 0);
}

TEST(AlbumStore, TheSampleAlbumAppearsWholeOrNotAtAll) {
  const std::string root = TempPath("root");
  WriteText(TempPath("samples/a.avi"), "small");
  WriteText(TempPath("samples/b.avi"), std::string(5000, 'b'));
  {
    // The 5 bytes of a.avi fit into the limit and the 5000 of b.avi do not, so the copying fails
    // halfway.
    const test::FullDisk full(1000);
    EXPECT_FALSE(MakeRoot(root, TempPath("samples")));
  }
  EXPECT_FALSE(fs::exists(root));

  // Plants the working folder of an interrupted attempt. Its half.avi must not turn up among the
  // entries of the finished album.
  WriteText(TempPath(".root.unfinished/サンプル/half.avi"), "left by a crash");
  ASSERT_TRUE(MakeRoot(root, TempPath("samples")));
  EXPECT_EQ(EntriesOf(Store(), 0), (Paths{root + "/サンプル/a.avi", root + "/サンプル/b.avi"}));
  EXPECT_EQ(fs::file_size(root + "/サンプル/b.avi"), 5000U);

  // A missing sample folder is no failure; the root is still made, with an empty album.
  ASSERT_TRUE(MakeRoot(TempPath("other"), TempPath("no samples")));
  EXPECT_EQ(AlbumStore::Open(TempPath("other"))->EntryCount(0), 0);
}

TEST(AlbumStore, AThumbnailIsTheFirstFrameFittedIntoNinetyDots) {
  for (const ClipKind kind : test::kVideoClipKinds) {
    EXPECT_EQ(test::FrameNumberOf(MakeThumbnail(test::NumberedClip({.kind = kind}))), 0)
        << test::NameOf(kind);
  }
  const os::PackedDib wide =
      MakeThumbnail(test::NumberedClip({.kind = ClipKind::Dvd, .frames = 1}));
  EXPECT_EQ(std::pair(wide.width(), wide.height()), std::pair(90, 60));
  // A 4:3 picture 90 dots wide would be 67.5 high, which is rounded down.
  EXPECT_EQ(MakeThumbnail(test::NumberedClip({})).height(), 67);
}

TEST(AlbumStore, ThumbnailsAreCachedOutsideTheAlbumUntilTheFileChanges) {
  const std::string clip = PutClip("root/a/1.avi", {.first_number = 21});
  PutClip("root/a/2.wav", {.kind = ClipKind::Wav});
  WriteText(TempPath("root/a/3.avi"), "no movie");
  // Opens a new store each time, so the picture cannot come from the memory of an earlier one.
  const auto number = [] { return test::FrameNumberOf(*Store().EntryThumbnail(0, 0)); };
  EXPECT_EQ(number(), 21);
  // A sound file and an unreadable movie have an empty picture, which is different from the
  // missing result for a bad index.
  EXPECT_TRUE(Store().EntryThumbnail(0, 1).value().empty());
  EXPECT_TRUE(Store().EntryThumbnail(0, 2).value().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(TempPath("root/a")), {}), 3);

  // Junk of the same size and date takes the place of the clip. Getting 21 again is possible only
  // from the cache.
  const auto date = fs::last_write_time(clip);
  WriteText(clip, std::string(fs::file_size(clip), 'x'));
  fs::last_write_time(clip, date);
  EXPECT_EQ(number(), 21);

  PutClip("root/a/1.avi", {.first_number = 42});
  // Sets the date explicitly, since two writes in quick succession could carry the same time.
  fs::last_write_time(clip, date + std::chrono::seconds(1));
  EXPECT_EQ(number(), 42);

  const Paths cache = os::ListFiles(os::CacheFolder() + "/thumbnails");
  // One file remains: the new picture replaced the old one, and the two empty results left none.
  ASSERT_EQ(cache.size(), 1U);
  // A cache file cut short must be noticed and the picture made again from the clip.
  fs::resize_file(cache[0], 500);
  EXPECT_EQ(number(), 42);
}

TEST(AlbumStore, AMovieFromElsewhereIsRememberedOnceAndLeftWhereItIs) {
  const std::string inside = PutClip("root/a/m.avi");
  const std::string outside = PutClip("elsewhere/first.avi");
  const os::PackedDib thumbnail(12, 9);
  // The same movie is added twice and once more by a roundabout path, and must be listed once. The
  // clip already in the album gains no second entry either.
  for (const std::string& path :
       {outside, inside, outside, TempPath("root/../elsewhere/first.avi")}) {
    EXPECT_TRUE(Store().AddFile(0, path, thumbnail));
  }
  EXPECT_FALSE(Store().AddFile(0, TempPath("absent.avi"), thumbnail));
  EXPECT_EQ(EntriesOf(Store(), 0), (Paths{outside, inside}));
  // The store returns the 12 by 9 picture it was given instead of making one from the movie.
  EXPECT_EQ(Store().EntryThumbnail(0, 0), thumbnail);
  EXPECT_EQ(test::ReadBytes(outside), test::ReadBytes(test::NumberedClip({})));

  const std::string second = PutClip("elsewhere/second.avi");
  {
    const test::FullDisk full(10);
    EXPECT_FALSE(Store().AddFile(0, second, thumbnail));
  }
  // The failed write must leave the earlier list intact, without the second movie.
  EXPECT_EQ(EntriesOf(Store(), 0), (Paths{outside, inside}));
}

}  // namespace
}  // namespace companions
