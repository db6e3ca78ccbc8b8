// The installed tree, moved away from where it was installed.

#include "tests/journeys/vendaro/journey.h"
#include "tests/support/command.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class Installed : public VendaroJourney {
 protected:
  Installed() {
    // Naming the component keeps the build folder's record of a real installation as it is.
    OutputOf("cmake --install " + Quoted(BUILD_FOLDER) + " --component Unspecified --prefix " +
             Quoted(TempPath("first")));
    // prefix_ is initialized before the constructor's body runs, so it can be used here. After the
    // move, a path fixed at installation would lead nowhere.
    fs::rename(TempPath("first"), prefix_);
  }

  const std::string prefix_ = TempPath("prefix");
};

TEST_F(Installed, TheProgramsRunOnWhatWasInstalledWithThem) {
  Start(prefix_ + "/bin/Vendaro");
  AwaitAlbumEntries(4);
  Drag(ListRow(0), Cell(0));
  Click(kPicturesTab);
  Drag(ListRow(0), Cell(0));
  const engine::CStoryProject story = SavedStory();
  ASSERT_EQ(story.GetClipCount(), 1);
  // The picture dropped on the clip must come from the moved tree, not from the build folder.
  EXPECT_THAT(story.GetClip(0)->GetTitlePicture(), testing::StartsWith(prefix_));
  // Read while the editor still runs, as the list of mapped files goes away with the process.
  const std::string mapped = ReadText("/proc/" + std::to_string(program_->id()) + "/maps");
  EXPECT_THAT(mapped, testing::HasSubstr("/vendaro/VendaroRes.so"));
  // Rules out that a library was taken from the build folder, which still exists and would hide a
  // missing file.
  EXPECT_THAT(mapped, testing::Not(testing::HasSubstr(BUILD_FOLDER "/bin/")));
  Quit();

  desktop_.Start(prefix_ + "/bin/Muxora");
  desktop_.WaitForWindow("Video用素材出力ユーティリティ");
}

TEST_F(Installed, ACProgramBuildsWithPkgConfigAndConverts) {
  const std::string libraries = prefix_ + "/" LIBRARY_FOLDER;
  const std::string client = Quoted(TempPath("client"));
  OutputOf("export PKG_CONFIG_PATH=" + Quoted(libraries + "/pkgconfig") + "; cc " CLIENT_OPTIONS +
           " " + Quoted(CLIENT_SOURCE) + " -o " + client +
           " $(pkg-config --cflags --libs encodra)");

  const std::string movie = Quoted(TempPath("mail.mpg"));
  // The library has moved with the tree, so the loader is told where to find it when the client
  // runs.
  OutputOf("LD_LIBRARY_PATH=" + Quoted(libraries) + " " + client + " MailMpeg " +
           Quoted(libraries + "/vendaro/サンプル/1 高原の気球.mpg") + " " + movie);
  EXPECT_EQ(
      OutputOf("ffprobe -v error -show_entries stream=codec_name -of default=nw=1:nk=1 " + movie),
      "mpeg1video\nmp2\n");
}

}  // namespace
}  // namespace test
