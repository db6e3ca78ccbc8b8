/*
 * Tests the file layer against a real file system in a temporary folder: reading and writing,
 * removing, replacing, comparing and numbering files, and finding the user's folders. Links, pipes
 * and a simulated full disk bring about the failures, which are expected back as error numbers.
 * Several tests also look at what is left on the disk afterwards.
 */
#include "platform/os/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/os/path.h"
#include "platform/os/user_folders.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

namespace fs = std::filesystem;
using test::TempPath;

TEST(File, ReachesPast4GBAndReportsErrorsByNumber) {
  // 5 times 2^30 does not fit in 32 bits, so an offset cut short anywhere would show in the size.
  // Seeking there and writing three bytes leaves a hole, which takes up hardly any disk.
  constexpr int64_t kFar = int64_t{5} << 30;
  File file;
  ASSERT_EQ(file.Open(TempPath("sparse"), File::Mode::Create), kNoError);
  ASSERT_EQ(file.Seek(kFar), kNoError);
  ASSERT_EQ(file.Write(AsBytes("end")), kNoError);
  EXPECT_EQ(file.Size(), kFar + 3);
  {
    const test::FullDisk full(10);
    EXPECT_EQ(file.Write(AsBytes("more")), kErrorDiskFull);
  }

  mkfifo(TempPath("pipe").c_str(), 0600);
  EXPECT_EQ(file.Open(TempPath("absent"), File::Mode::Read), kErrorFileNotFound);
  EXPECT_EQ(file.Open(TempPath(), File::Mode::Read), kErrorAccessDenied);
  // An ordinary open of a pipe for reading waits until someone writes; here it must come back with
  // an error, as it does for a folder.
  EXPECT_EQ(file.Open(TempPath("pipe"), File::Mode::Read), kErrorAccessDenied);
}

TEST(RemoveFile, RemovesOrdinaryFilesOnly) {
  mkfifo(TempPath("pipe").c_str(), 0600);
  // The link leads to a device, so the refusal must go by what the name points to, not just by the
  // link itself.
  fs::create_symlink("/dev/null", TempPath("device"));
  for (const std::string& path : {TempPath("pipe"), TempPath("device")}) {
    EXPECT_EQ(RemoveFile(path), kErrorAccessDenied);
    EXPECT_TRUE(FileExists(path));
  }
  EXPECT_EQ(RemoveFile(test::WriteText(TempPath("file"), "")), kNoError);
  EXPECT_FALSE(FileExists(TempPath("file")));
}

TEST(NameTheSameFile, GoesByTheFileAndByTheExactPathOfOneNotMadeYet) {
  const std::string file = test::WriteText(TempPath("folder/Case.avi"), "");
  test::WriteText(TempPath("folder/CASE.avi"), "");
  fs::create_hard_link(file, TempPath("hard.avi"));
  fs::create_symlink("folder/Case.avi", TempPath("link.avi"));
  // Its target does not exist, so the rows with New.avi cannot compare files on the disk and must
  // follow the link and compare the paths, down to upper and lower case.
  fs::create_symlink("folder/New.avi", TempPath("dangling.avi"));
  const struct {
    const char *a, *b;
    bool same;
  } kCases[] = {
      {"folder/Case.avi", "folder/../folder/./Case.avi", true},
      {"folder/Case.avi", "hard.avi", true},
      {"folder/Case.avi", "link.avi", true},
      {"folder/Case.avi", "folder/CASE.avi", false},
      {"folder/New.avi", "dangling.avi", true},
      {"folder/New.avi", "folder/sub/../New.avi", true},
      {"folder/New.avi", "folder/NEW.avi", false},
      {"folder/case.avi", "folder/Case.avi", false},
  };
  for (const auto& [a, b, same] : kCases) {
    EXPECT_EQ(NameTheSameFile(TempPath(a), TempPath(b)), same) << a << " " << b;
  }
  // Two empty names are equal as text but name no file, so they do not count as the same.
  EXPECT_FALSE(NameTheSameFile("", ""));
}

TEST(ReplaceFile, FollowsALinkAndKeepsPermissions) {
  const std::string real = test::WriteText(TempPath("folder/real"), "old");
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink("folder/real", TempPath("link"));

  // Renaming a new file over the link's own name would destroy the link, and a fresh file could
  // lose the mode 0640. The target has to be replaced, with its permissions carried over.
  ASSERT_EQ(ReplaceFile(TempPath("link"), AsBytes("new")), kNoError);
  EXPECT_TRUE(fs::is_symlink(TempPath("link")));
  EXPECT_EQ(test::ReadText(real), "new");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
}

TEST(ReplaceFile, LeavesTheOldFileAndNothingElseOnAFullDisk) {
  const std::string path = test::WriteText(TempPath("file"), "old");
  {
    const test::FullDisk full(4);
    EXPECT_EQ(ReplaceFile(path, AsBytes("too long")), kErrorDiskFull);
  }
  EXPECT_EQ(test::ReadText(path), "old");
  // The old file must be the single entry in the folder, so the failed attempt has cleared away
  // whatever it had begun.
  EXPECT_EQ(std::distance(fs::directory_iterator(TempPath()), {}), 1);
}

TEST(Path, NumbersANameUntilItIsFree) {
  for (const char* name : {"temp0000.avi", "clip9.avi", "take.avi", "reel099.mpg", "reel100.mpg",
                           "表5", "99999999999999999999.x"}) {
    test::WriteText(TempPath(name), "");
  }
  // The number goes up until the name is free and keeps its leading zeros: reel099 tries reel100,
  // which is taken, and ends at reel101. A name without a number gets 1. The last case has twenty
  // digits, too many for 64 bits, so it has to be counted up without overflowing.
  const std::pair<const char*, const char*> cases[] = {
      {"free7.avi", "free7.avi"},
      {"temp0000.avi", "temp0001.avi"},
      {"clip9.avi", "clip10.avi"},
      {"take.avi", "take1.avi"},
      {"reel099.mpg", "reel101.mpg"},
      {"表5", "表6"},
      {"99999999999999999999.x", "100000000000000000000.x"},
  };
  for (const auto& [name, numbered] : cases) {
    EXPECT_EQ(MakeNumberedFileName(TempPath(name)), TempPath(numbered));
  }
}

TEST(Path, TakesTheTitleAfterEitherSeparator) {
  EXPECT_EQ(GetFileTitleOnly("C:\\a.b\\movie"), "movie");
  EXPECT_EQ(GetFileTitleOnly("/dir/x.y.avi"), "x.y");
  // The dot in the folder's name must not count, and the extension comes back in small letters and
  // without its dot.
  EXPECT_EQ(GetExtension("/a.b/表示.MPG"), "mpg");
  EXPECT_EQ(GetExtension("/a.b/movie"), "");
}

TEST(UserFolders, PrivateFolderIsNeverOneThatOthersCanEnter) {
  const std::string first = PrivateTempFolder();
  // Opening the folder to everybody makes it unfit for private use, so the next call must give
  // another one, open to its owner alone.
  fs::permissions(first, fs::perms::all);
  const std::string second = PrivateTempFolder();
  EXPECT_NE(second, first);
  EXPECT_EQ(fs::status(second).permissions(), fs::perms::owner_all);
}

TEST(UserFolders, VideosFolderFollowsTheDesktopsSetting) {
  const std::string home = getenv("HOME");
  EXPECT_EQ(VideosFolder(), home + "/Videos");
  // The setting is written between two calls in the same process, so the second call has to notice
  // it and put in the value of $HOME.
  test::WriteText(home + "/.config/user-dirs.dirs", "XDG_VIDEOS_DIR=\"$HOME/ビデオ\"\n");
  EXPECT_EQ(VideosFolder(), home + "/ビデオ");
}

}  // namespace
}  // namespace os
