// Every kind of output, and the ways in which one can end early.

#include "tests/journeys/vendaro/journey.h"
#include "tests/support/clips/clips.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using enum editor::MessageCode;
using Output = VendaroJourney;

TEST_F(Output, EachKindIsChosenAndWritten) {
  const struct {
    const char* name;
    const char* extension;
    std::vector<Point> choices;
    const char* picture;
    const char* sound;
  } kinds[] = {
      {"dv", ".avi", {kAviTab, OutputChoice(0)}, "dvvideo,720,480", "pcm_s16le,48000"},
      {"plain", ".avi", {kAviTab, OutputChoice(1)}, "rawvideo,320,240", "pcm_s16le,44100"},
      {"mpeg1", ".mpg", {kMpeg1Tab, OutputChoice(1)}, "mpeg1video,160,120", "mp2,44100"},
      {"mpeg2", ".mpg", {kMpeg2Tab, OutputChoice(0)}, "mpeg2video,720,480", "mp2,48000"},
      {"videocd", ".mpg", {kMpeg1Tab, OutputChoice(0)}, "mpeg1video,352,240", "mp2,44100"},
  };
  Start();
  OpenStoryOf({NumberedClip({.frames = 20})});
  for (const auto& [name, extension, choices, picture, sound] : kinds) {
    SCOPED_TRACE(name);
    // The name goes in without an extension and the film is then looked for under the name with
    // one, so the editor has to add what suits the kind: "dv" becomes dv.avi, "mpeg1" becomes
    // mpeg1.mpg.
    BeginOutput(TempPath(name), choices);
    AwaitMovie();
    const std::string path = TempPath(name) + extension;
    // The picture is matched by its beginning, which lets the judge print more after the height;
    // the line for the sound has to match whole.
    EXPECT_THAT(JudgeStream(path, "v", "codec_name,width,height"), testing::StartsWith(picture));
    EXPECT_EQ(JudgeStream(path, "a", "codec_name,sample_rate"), sound);
    EXPECT_EQ(JudgeFrameNumbers(path), Counting(20));
  }
  Quit();
}

// Thirty clips of 1200 frames at one frame a second make 30 times 20 minutes, the ten hours named
// below. Both halves write to the same path, so the first has to leave it free for the second.
TEST_F(Output, ACancelledMovieIsDeletedOrKeptAsTheUserAnswers) {
  // Ten hours, so that no machine is done before the user has cancelled.
  const std::vector<std::string> clips(30,
                                       NumberedClip({.frames = 1200, .sound = false, .rate = "1"}));
  const std::string path = TempPath("movie.mpg");
  const auto begin = [&] {
    BeginOutput(path);
    EnterDialog(kProgressDialog);
    // Stopping before anything is written would prove little, so each round waits for a file with
    // some bytes in it.
    desktop_.Await("some of the movie", [&] { return fs::file_size(path) > 0; });
  };
  Start();
  OpenStoryOf(clips);

  begin();
  LeaveDialog(kStopButton);
  Answer(AskDiscardOutput, "Return");
  EXPECT_FALSE(fs::exists(path));
  // Four entries after the discarded movie and five after the kept one: a movie joins the album
  // only if the user keeps it.
  AwaitAlbumEntries(4);

  begin();
  LeaveDialog("Escape");
  Answer(AskDiscardOutput, "Escape");
  AwaitMovie();
  AwaitAlbumEntries(5);
  // How far the movie got depends on the machine, so the first frame is the one number that can be
  // counted on.
  EXPECT_THAT(JudgeFrameNumbers(path), testing::Contains(0));

  EXPECT_EQ(ClipPathsOf(SavedStory()), clips);
  Quit();
}

TEST_F(Output, NeitherAMovieNorAProjectIsWrittenOverAClipOfTheStory) {
  const Bytes content = ReadBytes(NumberedClip({.kind = ClipKind::VideoCd}));
  const std::string clip = WriteBytes(TempPath("clip.mpg"), content);
  // The save dialog puts a second dialog on top of itself. Agreeing there with alt+y must not be
  // enough: the editor still has to answer with FileInStory.
  const auto insist_on_the_clip = [&] {
    EnterDialog(kSaveDialog);
    Type(clip);
    desktop_.Press("Return");
    EnterDialogOverDialog();
    LeaveDialog("alt+y");
    Answer(FileInStory);
  };
  Start();
  OpenStoryOf({clip});

  Click(kOutputButton);
  EnterDialog(kOutputDialog);
  LeaveDialog();
  insist_on_the_clip();
  Click(kSaveButton);
  insist_on_the_clip();

  EXPECT_EQ(ReadBytes(clip), content);
  Quit();
}

TEST_F(Output, AMissingClipStopsItOrIsLeftOutButStaysInTheStory) {
  // The first clip is a copy under a name of its own, so that it can be deleted without touching
  // the file that NumberedClip returned.
  const std::vector<std::string> clips = {
      WriteBytes(TempPath("gone.avi"), ReadBytes(NumberedClip({.frames = 20}))),
      NumberedClip({.frames = 20, .first_number = 100})};
  const std::string path = TempPath("movie.mpg");
  Start();
  OpenStoryOf(clips);
  fs::remove(clips[0]);

  BeginOutput(path);
  // The file vanished while the story was open, so the output fails as a whole and must not leave
  // a partial movie behind.
  Answer(OutputFailed);
  EXPECT_FALSE(fs::exists(path));

  // Opening the project notices that the file has gone.
  Open(TempPath("given.vdo"));
  desktop_.Screenshot("vendaro-missing-clip");
  BeginOutput(path);
  AwaitMovie();
  // The second clip is numbered from 100, so the frames 100 to 119 alone show that the missing
  // clip was left out and the other one came through complete. The saved story still names both.
  EXPECT_EQ(JudgeFrameNumbers(path), Counting(20, 100));
  EXPECT_EQ(ClipPathsOf(SavedStory()), clips);
  Quit();
}

}  // namespace
}  // namespace test
