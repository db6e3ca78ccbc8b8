/*
 * Operates the dialog as a user would: it drops files on the fields, presses the start button and
 * reads the message boxes, labels and output files. Most tests drop a copy of a recording, call
 * RunToEnd and compare the boxes that it returns. A fast timer answers those boxes, because each
 * one blocks the code that opened it. The start button's text tells whether a job is running, and
 * the same button cancels it.
 */
#include "stream_tool/app/material_output_dlg.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "tests/support/files.h"
#include "tests/support/program_streams/program_streams.h"
#include "tests/support/sandbox.h"

namespace stream_tool {
namespace {

namespace fs = std::filesystem;
using test::Recording;
using test::TempPath;
using testing::ElementsAre;
using testing::IsEmpty;

// In the form that AnswerBox stores: the title, a colon and the text.
constexpr char kUseInputFolder[] =
    "警告: "
    "出力先が未指定です\n入力されたMPEGファイルと同じフォルダ内に\n出力しますが、よろしいですか？";

class MuxoraDialog : public testing::Test {
 protected:
  MuxoraDialog() {
    dialog_->CreateModeless();
    // A modal box runs its own event loop inside the call that opened it, so only something like a
    // timer can get in to answer it.
    QObject::connect(&box_watcher_, &QTimer::timeout, [this] { AnswerBox(); });
    box_watcher_.start(1);
  }

  template <class Widget = QWidget>
  Widget& Get(Control id) {
    // Children carry their control number as object name. The id must belong to a child of the
    // asked type, since the result is dereferenced at once.
    return *dialog_->findChild<Widget*>(QString::number(static_cast<int>(id)));
  }

  std::string Shown(Control field) { return Get<QLineEdit>(field).text().toStdString(); }

  void Drop(Control field, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // Shift commonly asks for a move, and a move is on offer; the dialog must still choose to
    // copy, or the source might delete its file.
    QDragEnterEvent enter({5, 5}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::ShiftModifier);
    QDropEvent drop({5, 5}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::ShiftModifier);
    QApplication::sendEvent(&Get(field), &enter);
    QApplication::sendEvent(&Get(field), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QApplication::processEvents();
  }

  std::string DropRecording(Recording recording) {
    return DropCopyOf(test::ProgramStream(recording));
  }
  std::string DropRecording(test::Sound sound) { return DropCopyOf(test::ProgramStream(sound)); }

  std::string DropCopyOf(const std::string& stream) {
    // The title of this name, "take 1", is what the output files are called. Working on a copy
    // lets tests overwrite or stretch the input without harm to the shared recording.
    std::string path = TempPath("take 1.mpg");
    test::WriteBytes(path, test::ReadBytes(stream));
    Drop(Control::InputPath, path);
    return path;
  }

  void PressStart() { Get<QPushButton>(Control::StartStop).click(); }
  bool Idle() { return Get<QPushButton>(Control::StartStop).text() == "開始"; }

  // Returns the message boxes shown since the last call.
  std::vector<std::string> RunToEnd() {
    // While a job runs, this same press cancels it, so the function also serves to stop a job and
    // wait for its end.
    PressStart();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Idle(); }, 60000));
    return std::exchange(boxes_, {});
  }

  // Starts a job that is far too long to end by itself: its input is mostly a hole.
  void StartEndlessJob() {
    // The file is dropped first and stretched to 1 TiB afterwards, so the dialog accepts it at its
    // real size.
    fs::resize_file(DropRecording(Recording::FfmpegVcd), int64_t{1} << 40);
    Drop(Control::OutputPath, TempPath());
    PressStart();
    // Returns only when splitting has begun, so that callers meet a job at work.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Get<QLabel>(Control::Status).text() == "ストリーム分離中"; }, 60000));
  }

  std::unique_ptr<CMaterialOutputDlg> dialog_ = std::make_unique<CMaterialOutputDlg>();
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;
  std::vector<std::string> boxes_;

 private:
  // Presses the button in answer_, or OK in a box that does not offer it. The text is stored
  // before the click, which ends the box.
  void AnswerBox() {
    auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxes_.push_back((box->windowTitle() + ": " + box->text()).toStdString());
    (box->button(answer_) ? box->button(answer_) : box->button(QMessageBox::Ok))->click();
  }

  // Declared last and so destroyed first: no tick can reach the dialog or the list once they are
  // gone.
  QTimer box_watcher_;
};

TEST_F(MuxoraDialog, RefusesInputItCannotUseAndKeepsTheOldOne) {
  EXPECT_THAT(RunToEnd(), ElementsAre("エラー: MPEG Streamファイルが選択されていません"));
  const std::string input = DropRecording(Recording::FfmpegVcd);
  Drop(Control::InputPath, TempPath());
  Drop(Control::InputPath, test::WriteText(TempPath("text.mpg"), "no stream"));
  EXPECT_EQ(Shown(Control::InputPath), input);

  test::WriteText(input, "no stream any more");
  // The first two boxes come from the refused drops of a folder and of a text file, the third from
  // the start with the overwritten input.
  EXPECT_THAT(RunToEnd(), ElementsAre("エラー: MPEG StreamファイルがOpenできません",
                                      "エラー: MPEG Streamファイルが異常です",
                                      "エラー: MPEG Streamファイルが異常です"));
}

TEST_F(MuxoraDialog, AsksBeforeWritingBesideTheInput) {
  const std::string input = DropRecording(Recording::FfmpegVcd);
  // A file is no output folder, so the field stays empty and the question follows.
  Drop(Control::OutputPath, input);
  answer_ = QMessageBox::No;
  EXPECT_THAT(RunToEnd(), ElementsAre(kUseInputFolder));
  EXPECT_FALSE(fs::exists(TempPath("VideoCD素材1")));

  answer_ = QMessageBox::Yes;
  Get<QRadioButton>(Control::Type2).click();
  EXPECT_THAT(RunToEnd(), ElementsAre(kUseInputFolder));
  // The refused run used up no number, so this is still folder 1. Type2 output is made of whole
  // blocks of 2324 bytes.
  const uint64_t size = fs::file_size(TempPath("VideoCD素材1/take 1.mpg"));
  EXPECT_TRUE(size > 0 && size % 2324 == 0);
  EXPECT_EQ(Shown(Control::OutputPath), "");
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return Get<QProgressBar>(Control::Progress).value() == 100; }));
  EXPECT_EQ(Get<QLabel>(Control::Status).text(), "");
}

TEST_F(MuxoraDialog, Mpeg2HasNoVideoCdVariants) {
  DropRecording(Recording::FfmpegDvd);
  EXPECT_FALSE(Get(Control::Type1).isEnabled() || Get(Control::Type2).isEnabled());
  Drop(Control::OutputPath, TempPath() + "/");
  EXPECT_EQ(Shown(Control::OutputPath), TempPath());
  EXPECT_THAT(RunToEnd(), IsEmpty());
  // Just two files, since MPEG-2 gets no joined stream.
  EXPECT_EQ(std::distance(fs::directory_iterator(TempPath("DVD素材1")), {}), 2);
  EXPECT_TRUE(Get(Control::Type1).isEnabled());
}

TEST_F(MuxoraDialog, RefusesOutputItCannotMake) {
  const std::string input = DropRecording(Recording::FfmpegDvd), folder = TempPath("out");
  fs::create_directory(folder);
  Drop(Control::OutputPath, folder);
  // The folder was there when it was dropped, so its absence shows only when the job's files are
  // created.
  fs::remove(folder);
  EXPECT_THAT(RunToEnd(), ElementsAre("エラー: Video StreamファイルがOpenできません"));

  fs::create_directory(folder);
  // Hard links take up all the names quickly and without using space; a name counts as taken even
  // if it is no folder.
  for (int n = 1; n <= 9999; ++n)
    fs::create_hard_link(input, folder + "/DVD素材" + std::to_string(n));
  EXPECT_THAT(
      RunToEnd(),
      ElementsAre(
          "エラー: "
          "指定フォルダ内の素材データが9999個を超えました\n違うフォルダを指定してください"));

  // An input of half the free space is already enough for the warning. The folder is still full of
  // taken names, yet only this box appears, so space is checked before a number is sought.
  fs::resize_file(input, fs::space(folder).available / 2);
  answer_ = QMessageBox::No;
  EXPECT_THAT(
      RunToEnd(),
      ElementsAre("警告: ディスクの残り容量が足りなくなるかもしれません\n処理を続けますか？"));
}

TEST_F(MuxoraDialog, ShowsTheJobsFailure) {
  DropRecording(Recording::FfmpegVcd);
  Drop(Control::OutputPath, TempPath());
  // Leaves room for 200000 bytes, so the job starts well and fails while writing.
  const test::FullDisk full(200000);
  EXPECT_THAT(RunToEnd(), ElementsAre("Error: " + os::SystemErrorText(30)));
  EXPECT_EQ(CMaterialOutputDlg::GetErrorText(8), "メモリが足りません");
}

TEST_F(MuxoraDialog, TellsOfSoundThatItCannotConvert) {
  // The output folder stays set from run to run; otherwise each run would ask about using the
  // input's folder.
  Drop(Control::OutputPath, TempPath());
  for (const test::Sound sound : {test::Sound::Layer3, test::Sound::DamagedCrc}) {
    DropRecording(sound);
    EXPECT_THAT(RunToEnd(), ElementsAre("Error: AUDIO Streamを変換できません"));
  }
  DropRecording(test::Sound::Ac3);
  EXPECT_THAT(RunToEnd(), ElementsAre("Error: AUDIO Streamを変換できません\nMPEG "
                                      "Audio以外の音声は変換できません"));
  // A stream without sound is no failure, unlike one whose sound cannot be converted.
  DropRecording(test::Sound::None);
  EXPECT_THAT(RunToEnd(), IsEmpty());
}

// A pack and an empty packet of video pass the probe, but give no material.
TEST_F(MuxoraDialog, TellsOfAStreamThatGivesNothing) {
  Drop(Control::OutputPath, TempPath());
  const test::Bytes pack = {0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0, 1};
  // The length of 1 covers just the 0x0F that ends the packet's header, so no picture data
  // follows.
  const test::Bytes packet = {0, 0, 1, 0xE0, 0, 1, 0x0F};
  test::Bytes stream = pack;
  stream.insert(stream.end(), packet.begin(), packet.end());
  DropCopyOf(test::WriteBytes(TempPath("nothing.mpg"), stream));
  EXPECT_THAT(RunToEnd(), ElementsAre("Error: MPEG Streamファイルが異常です"));
}

TEST_F(MuxoraDialog, TheButtonCancelsWithoutAMessage) {
  StartEndlessJob();
  // Drops questions shown on the way, such as the one about free space, so that just the
  // cancelling is judged.
  boxes_.clear();
  EXPECT_EQ(Get<QPushButton>(Control::StartStop).text(), "中止");
  for (const Control id : {Control::ChooseInput, Control::InputPath, Control::ChooseOutput,
                           Control::OutputPath, Control::Type1, Control::Type2}) {
    EXPECT_FALSE(Get(id).isEnabled());
  }
  EXPECT_THAT(RunToEnd(), IsEmpty());
  // The job was still splitting, so the joined file exists but nothing has been put into it.
  EXPECT_EQ(fs::file_size(TempPath("VideoCD素材1/take 1.mpg")), 0);

  // The dialog must be usable again after a cancel; the new job takes the next folder number.
  DropRecording(Recording::FfmpegVcd);
  EXPECT_THAT(RunToEnd(), IsEmpty());
  EXPECT_GT(fs::file_size(TempPath("VideoCD素材2/take 1.mpg")), 0);
}

TEST_F(MuxoraDialog, ClosingCancelsARunningJob) {
  StartEndlessJob();
  // Destroys the dialog in the middle of the job; the video written up to then stays on disk.
  dialog_.reset();
  EXPECT_GT(fs::file_size(TempPath("VideoCD素材1/take 1.mpv")), 0);
}

}  // namespace
}  // namespace stream_tool
