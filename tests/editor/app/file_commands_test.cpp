/*
 * Runs the commands that write files, namely movie output, preview and project saving, and checks
 * what is left on disk, in the album and in the preview. A typical test puts numbered clips into
 * the story, answers the output and file dialogs through Converse, and then examines the file. The
 * failure cases turn on who owns the file at the chosen path: a movie that the editor began is
 * deleted when writing fails, while a file that it could not open or that another program holds
 * has to stay. Frame numbers drawn into the clips show which picture arrived where.
 */
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QEvent>

#include "editor/lists/album_list.h"
#include "editor/lists/album_name_list.h"
#include "editor/storyboard/strip.h"
#include "platform/media/graph/writer_claim.h"
#include "platform/os/descriptor.h"
#include "platform/os/file.h"
#include "platform/os/user_folders.h"
#include "tests/editor/app/main_dialog_fixture.h"
#include "tests/support/editor/drag_and_drop.h"
#include "tests/support/editor/windows.h"

namespace editor {
namespace {

using FileCommandsTest = MainDialogTest;
using test::TempPath;

TEST_F(FileCommandsTest, NothingIsRenderedWithoutAPresentClip) {
  // The empty reply lists demand that both commands end without opening a dialog.
  Converse(WM_MOVIE_OUTPUT, 0, {});
  Converse(WM_STORY_PREVIEW, 0, {});
  EXPECT_EQ(PreviewedFrame(), -1);
}

TEST_F(FileCommandsTest, AFileThatHasGoneIsReportedOnceAndCountsAgainWhenItIsBack) {
  const std::string clip = TempPath("clip.avi");
  const std::string away = TempPath("away.avi");
  Drop(test::WriteBytes(clip, test::ReadBytes(test::NumberedClip({}))));
  std::filesystem::rename(clip, away);
  Send(WM_STORY_SELECT, 0);
  Converse(WM_MOVIE_OUTPUT, 0, {Message("ファイルの読み込みに失敗しました")});
  EXPECT_FALSE(QueryClipInfo(main_.get(), 0).valid);
  // The clip is already known to be missing, so the second attempt is silent.
  Converse(WM_MOVIE_OUTPUT, 0, {});

  std::filesystem::rename(away, clip);
  // The preview looks for the file again: the clip is valid once more without having been inserted
  // anew.
  Converse(WM_STORY_PREVIEW, 0, {});
  EXPECT_TRUE(QueryClipInfo(main_.get(), 0).valid);
  EXPECT_EQ(PreviewedFrame(), 0);
}

TEST_F(FileCommandsTest, AMovieGoesIntoTheSelectedAlbumWithItsThumbnail) {
  Drop(test::NumberedClip({.frames = 20, .first_number = 9}));
  Find<CImageTextListWnd>().SetSelection(1);
  // The new folder sorts between A and B, so index 1 would mean A2 if the albums were read again.
  // The movie still has to go into B, the album that was chosen.
  std::filesystem::create_directory(TempPath("albums/A2"));
  Converse(WM_MOVIE_OUTPUT, 0, {Buttons({ui::IDOK}), File(TempPath("movie"))});

  EXPECT_EQ(main_->caption(), "B");
  const std::vector<AlbumItem>& items = Find<CMpegAlbumWnd>().GetItems();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0].path, TempPath("movie.mpg"));
  // A picture of 160 by 120 scaled to a width of 90 is 67.5 high, and the half is dropped.
  EXPECT_EQ(std::pair(items[0].picture.width(), items[0].picture.height()), std::pair(90, 67));
  // The clip's numbers begin at 9, so the thumbnail is the movie's first frame.
  EXPECT_EQ(test::FrameNumberOf(items[0].picture), 9);
  // The story's selection is gone while the preview still has a position: it has turned from the
  // clip to something outside the story.
  EXPECT_EQ(Selection(), StoryItemRef{});
  EXPECT_EQ(PreviewedFrame(), 0);

  const std::string text = test::WriteText(TempPath("text.mpg"), "no movie");
  // Registering does not depend on the contents, so a file without a movie is accepted too.
  EXPECT_EQ(Send(WM_ALBUM_REGISTER_FILE, ui::ToParam(&text)), 1);
}

TEST_F(FileCommandsTest, CustomSettingsReachTheFile) {
  // The lists are named by their control ids.
  const auto output = [&](const std::string& path, int format, int custom,
                          const std::map<QString, QString>& lists) {
    const Reply choose = [&](QWidget* dialog) {
      // The format and its custom settings are chosen first, then the lists are set, and OK comes
      // last because it ends the dialog.
      Buttons({format, custom})(dialog);
      for (const auto& [id, text] : lists) dialog->findChild<QComboBox*>(id)->setCurrentText(text);
      Buttons({ui::IDOK})(dialog);
    };
    Converse(WM_MOVIE_OUTPUT, 0, {choose, File(path)});
  };
  Drop(test::NumberedClip({}));

  const std::string avi = TempPath("movie.avi");
  output(avi, 15000, 15101,
         {{"1016", "Motion JPEG"}, {"1017", "160x120"}, {"1018", "15"}, {"1019", "22050"}});
  // 60 frames last 2.002 seconds, which makes 30 frames at 15 a second.
  EXPECT_EQ(test::JudgeStream(avi, "v", "codec_name,width,nb_frames"), "mjpeg,160,30");
  EXPECT_EQ(test::JudgeStream(avi, "a", "sample_rate"), "22050");

  const std::string mpeg = TempPath("movie.mpg");
  output(mpeg, 15002, 15303, {{"1031", "320x240"}, {"1033", "192"}});
  EXPECT_THAT(test::JudgeStream(mpeg, "v", "codec_name,width"),
              testing::StartsWith("mpeg2video,320"));
  // The list gives the rate in thousands of bits, and the stream reports it in bits.
  EXPECT_EQ(test::JudgeStream(mpeg, "a", "bit_rate"), "192000");
}

TEST_F(FileCommandsTest, AFullDiskLeavesNoMovieAndTheOldProject) {
  const std::string project = test::WriteText(TempPath("old.vdo"), "old");
  const std::string movie = test::WriteText(TempPath("albums/A/movie.mpg"), "old");
  // The movie was put into the album's folder behind the editor's back, and a new dialog reads the
  // folder.
  Restart();
  ASSERT_EQ(Find<CMpegAlbumWnd>().GetCount(), 1);
  AddClips();
  // The clips have to be written before this, since the disk stays full until the end of the test.
  const test::FullDisk disk(5000);
  const Reply failure = Message("ファイルの書きこみに失敗しました");

  Converse(WM_MOVIE_OUTPUT, 0, {Buttons({ui::IDOK}), File(movie), failure});
  // The old movie is gone as well, because the output had begun to write over it, and its album
  // entry goes with it.
  EXPECT_FALSE(os::FileExists(movie));
  EXPECT_EQ(Find<CMpegAlbumWnd>().GetCount(), 0);
  Converse(WM_STORY_PREVIEW, 0, {failure});
  EXPECT_FALSE(os::FileExists(os::PrivateTempFolder() + "/temp0000.avi"));
  Converse(WM_PROJECT_SAVE, 0, {File(project), failure});
  // Saving differs from movie output: a failure keeps the previous project, and the story still
  // counts as modified.
  EXPECT_EQ(test::ReadText(project), "old");
  EXPECT_TRUE(story().IsModified());
}

TEST_F(FileCommandsTest, AFileThatAnOutputCouldNotOpenIsNotDeleted) {
  AddClips();
  const std::string pipe = TempPath("pipe.mpg");
  // The pipe occupies the path without being a movie, so the output is refused at opening and has
  // no file of its own to clean up.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  Converse(WM_MOVIE_OUTPUT, 0,
           {Buttons({ui::IDOK}), File(pipe), Message("ファイルの書き込みに失敗しました。")});
  EXPECT_TRUE(std::filesystem::exists(pipe));
}

// Acts at the first paint of the window once the file has been opened after this was made. The
// editor paints its window as an output returns, before the command has done with the file.
class AtPaintAfterOpen : public QObject {
 public:
  AtPaintAfterOpen(QWidget& window, const std::string& path, std::function<void()> act)
      : window_(window), watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), act_(std::move(act)) {
    // The file has to exist by now, or the watch cannot be added. Earlier openings, such as the
    // test's own writing, raise no event.
    EXPECT_GE(inotify_add_watch(watch_.get(), path.c_str(), IN_OPEN), 0);
    window_.installEventFilter(this);
  }
  ~AtPaintAfterOpen() override { window_.removeEventFilter(this); }

  // The action is cleared as it is run, so an empty one means that the moment has come.
  bool done() const { return !act_; }

  bool eventFilter(QObject*, QEvent* event) override {
    // Opened uses up the events that it reads, so it is asked last; asked at another kind of
    // event, it would swallow the opening before the paint. The action is taken out before it
    // runs, so a paint that it causes cannot run it again.
    if (event->type() == QEvent::Paint && act_ && Opened()) std::exchange(act_, {})();
    return false;
  }

 private:
  bool Opened() const {
    alignas(inotify_event) char events[4096];
    // The descriptor does not block: without an event, read returns -1 at once and the paint goes
    // on.
    return read(watch_.get(), events, sizeof events) > 0;
  }

  QWidget& window_;
  const os::Descriptor watch_;
  std::function<void()> act_;
};

TEST_F(FileCommandsTest, AFileThatAnotherProgramIsWritingIsLeftToIt) {
  AddClips();
  // A window that is not shown gets no paint event, and the action below waits for one.
  test::ShowWindow(main_.get());
  const std::string movie = TempPath("movie.mpg");
  const test::Bytes their_movie = test::ReadBytes(test::NumberedClip({.frames = 20}));
  const std::span<const uint8_t> first_half(their_movie.data(), their_movie.size() / 2);
  media::WriterClaim theirs;
  const auto finish = [&] {
    test::WriteBytes(movie, their_movie);
    theirs.Release();
  };

  // The other program goes on writing while the output is refused, and may finish before the
  // output has returned or while the refusal is shown: the refused output wrote nothing, so the
  // file is never the editor's to delete.
  enum class Finish { Never, AsTheOutputReturns, WhileTheRefusalIsShown };
  for (const Finish when :
       {Finish::Never, Finish::AsTheOutputReturns, Finish::WhileTheRefusalIsShown}) {
    SCOPED_TRACE(static_cast<int>(when));
    test::WriteBytes(movie, first_half);
    ASSERT_TRUE(theirs.Take(movie));
    // Made only after the file is written and claimed, so the next opening that it sees comes from
    // the command.
    AtPaintAfterOpen returning(*main_, movie, [&] {
      if (when == Finish::AsTheOutputReturns) finish();
    });
    const Reply refusal = [&](QWidget* dialog) {
      // Proves that the output had opened the file and the window had been painted before the
      // refusal came; otherwise the middle case would test nothing.
      EXPECT_TRUE(returning.done());
      if (when == Finish::WhileTheRefusalIsShown) finish();
      Message("ファイルの書き込みに失敗しました。")(dialog);
    };
    Converse(WM_MOVIE_OUTPUT, 0, {Buttons({ui::IDOK}), File(movie), refusal});
    ASSERT_TRUE(os::FileExists(movie));
    // Without a finish the half movie stays as it was, and in the other two cases the complete one
    // does.
    const test::Bytes expected =
        when == Finish::Never ? test::Bytes(first_half.begin(), first_half.end()) : their_movie;
    EXPECT_TRUE(test::ReadBytes(movie) == expected);
    // In the first case finish has not run and the claim is still held; the next round has to take
    // it anew.
    theirs.Release();
  }

  // Once it is done, a failed output's file is deleted as before, over their movie or new.
  const test::FullDisk disk(5000);
  for (int time = 0; time < 2; ++time) {
    Converse(WM_MOVIE_OUTPUT, 0,
             {Buttons({ui::IDOK}), File(movie), Message("ファイルの書きこみに失敗しました")});
    EXPECT_FALSE(os::FileExists(movie));
  }
}

// A name copied from an old disc keeps the bytes of its own encoding, and a path of 300 bytes
// travels beside the drag block.
TEST_F(FileCommandsTest, AClipWhoseLongPathIsNoUtf8DragsOntoTheStoryboardAndRenders) {
  std::string name;
  while (name.size() < 120) name += "\x83\x65\x83\x58\x83\x67-";  // Code page 932.
  const std::string folder = TempPath(name);
  const std::string start = folder + "/" + name;
  // Pads the name so that the path has exactly 300 bytes with the four of the extension. This
  // needs a start of at most 296 bytes, or the unsigned subtraction would wrap.
  const std::string clip = start + std::string(300 - start.size() - 4, 'c') + ".avi";
  ASSERT_EQ(clip.size(), 300u);
  test::WriteBytes(clip, test::ReadBytes(test::NumberedClip({})));

  // The block itself is all zeros, so the path can come only from the second format.
  test::DragData data(DragFormat::Movie, QByteArray(sizeof(DragItemFields), '\0'));
  data.setData(FullPathFormatName(), QByteArray::fromStdString(clip));
  test::ShowWindow(main_.get());
  QWidget* strip = nullptr;
  for (QWidget* widget : main_->findChildren<QWidget*>()) {
    if (typeid(*widget) == typeid(CStoryBoardStrip)) strip = widget;
  }
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(test::Drop(strip, {50, 50}, data));
  ASSERT_EQ(story().GetClipCount(), 1);
  EXPECT_EQ(story().GetClip(0)->GetPath(), clip);

  const std::string movie = TempPath("movie.mpg");
  Converse(WM_MOVIE_OUTPUT, 0, {Buttons({ui::IDOK}), File(movie)});
  // The numbers 0 to 59 in the rendered frames show that the whole clip was read through its long
  // path.
  EXPECT_EQ(test::JudgeFrameNumbers(movie), test::Counting(60));
}

TEST_F(FileCommandsTest, ThePreviewMovieTakesAFreeNameAndLivesWhileItIsShown) {
  Drop(test::NumberedClip({}));
  const std::string taken = test::WriteText(os::PrivateTempFolder() + "/temp0000.avi", "taken");
  const std::string path = os::PrivateTempFolder() + "/temp0001.avi";
  // After two previews in a row the movie still has to be at the first free name, temp0001.
  for (int time = 0; time < 2; ++time) Send(WM_STORY_PREVIEW);
  EXPECT_EQ(test::JudgeStream(path, "v", "width,height"), "160,120");
  EXPECT_EQ(test::JudgeStream(path, "a", "sample_rate"), "8000");

  // Selecting a clip takes the preview movie off the screen, and its file goes with it. The file
  // that held the first name stays untouched.
  Send(WM_STORY_SELECT, 0);
  EXPECT_FALSE(os::FileExists(path));
  EXPECT_EQ(test::ReadText(taken), "taken");
}

}  // namespace
}  // namespace editor
