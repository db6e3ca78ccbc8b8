/*
 * Runs the window's side of a job. A picked or dropped file is probed before it becomes the input,
 * and the start button probes it again, settles the folder, creates the files and fills job_
 * before a worker thread gets it. A valid worker_ is the one sign that a job is running. The
 * worker reports through Post, whose messages come back in WindowProc, while a timer on the
 * window's own thread notices the end and collects the result.
 */
#include "stream_tool/app/material_output_dlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>

#include "platform/os/path.h"
#include "stream_tool/app/path_field.h"
#include "stream_tool/stream/material_files.h"
#include "stream_tool/stream/stream_probe.h"

namespace stream_tool {
namespace {

// Runs while a job does; each tick polls worker_, so the end of a job is noticed without blocking
// the window.
constexpr int kWatchTimer = 1;
constexpr int kWatchMilliseconds = 10;

constexpr char kInputFilter[] = "Mpeg Stream File (*.mpg;*.mpeg) (*.mpg *.mpeg)";
constexpr char kAllFilesFilter[] = "All Files (*.*) (*)";

// Error codes are shown under this caption, the other errors under their own text.
constexpr char kCodeCaption[] = "Error";

// Keeps the root as "/", while "/a" becomes "/a/". An empty path would turn into the root, so
// OnChooseOutput tests for that first.
std::string WithSeparator(const std::string& folder) {
  return folder.ends_with('/') ? folder : folder + "/";
}

Text CannotCreateText(MaterialFile file) {
  if (file == MaterialFile::Video) return Text::CannotCreateVideo;
  return file == MaterialFile::Audio ? Text::CannotCreateAudio : Text::CannotCreateSystem;
}

}  // namespace

// The worker uses job_, cancel_event_ and this object, so it has to end before they go. Without
// the cancel, the future's own destructor would wait for the whole job.
CMaterialOutputDlg::~CMaterialOutputDlg() {
  if (worker_.valid()) CancelJob();
}

void CMaterialOutputDlg::OnInitDialog() {
  setWindowIcon(ProgramIcon());
  CreateControls();
  CenterWindow();
}

LRESULT CMaterialOutputDlg::WindowProc(int message, WPARAM wparam, LPARAM) {
  if (message == WM_JOB_PROGRESS) OnJobProgress(wparam);
  if (message == WM_JOB_STATUS) OnJobStatus(wparam);
  return 0;
}

void CMaterialOutputDlg::Post(int message, int value) { ui::PostMessage(this, message, value); }

void CMaterialOutputDlg::Beep() {
  // The worker may call this from its thread; the queued call makes the beep happen on the
  // dialog's thread.
  QMetaObject::invokeMethod(this, &QApplication::beep, Qt::QueuedConnection);
}

void CMaterialOutputDlg::OnChooseInput() {
  QFileDialog chooser(this);
  chooser.setFileMode(QFileDialog::ExistingFile);
  // Each filter is its label followed by the patterns, which are then not shown twice.
  chooser.setOptions(QFileDialog::ReadOnly | QFileDialog::HideNameFilterDetails);
  chooser.setNameFilters({kInputFilter, kAllFilesFilter});
  if (chooser.exec() != QDialog::Accepted) return;
  const std::string path = chooser.selectedFiles().value(0).toStdString();
  SetInput(path, os::GetFileTitleOnly(path));
}

void CMaterialOutputDlg::OnDropInput(const std::string& path) {
  SetInput(path, path_get_title(path));
}

void CMaterialOutputDlg::SetInput(const std::string& path, const std::string& title) {
  // A refused file changes nothing: the earlier input, its title and the shown path stay together
  // as they were.
  const std::optional<InputInfo> input = CheckInput(path);
  if (!input) return;
  type1_->setEnabled(input->kind == StreamKind::Mpeg1);
  type2_->setEnabled(input->kind == StreamKind::Mpeg1);
  input_field_->ShowPath(path);
  input_path_ = path;
  title_ = title;
}

void CMaterialOutputDlg::OnChooseOutput() {
  const QString folder = QFileDialog::getExistingDirectory(this, "フォルダを選んでください");
  // A cancelled chooser returns an empty string, and the earlier folder is kept.
  if (!folder.isEmpty()) output_folder_ = WithSeparator(folder.toStdString());
  output_field_->ShowPath(output_folder_);
}

void CMaterialOutputDlg::OnDropOutput(const std::string& path) {
  const std::optional<os::FileStatus> status = os::GetFileStatus(path);
  // A dropped file, or a path without a status, is ignored without a message.
  if (!status || !status->is_folder) return;
  output_field_->ShowPath(path);
  output_folder_ = WithSeparator(path);
}

std::optional<CMaterialOutputDlg::InputInfo> CMaterialOutputDlg::CheckInput(
    const std::string& path) {
  os::File file;
  StreamKind kind = StreamKind::Unknown;
  if (file.Open(path, os::File::Mode::Read)) {
    ShowError(Text::CannotOpenInput);
    return std::nullopt;
  }
  CStreamProbe probe(file);
  const os::ErrorCode error = probe.Probe(kind);
  if (!error && kind != StreamKind::Unknown) return InputInfo{kind, file.Size()};

  // An error before anything was read is shown with the system's reason. An error after that, like
  // a stream of unknown kind, is put down to the file's contents.
  if (error && !probe.has_read()) {
    ShowErrorCode(error);
  } else {
    ShowError(Text::NotAStream);
  }
  return std::nullopt;
}

std::optional<std::string> CMaterialOutputDlg::ConfirmOutputFolder(int64_t input_size) {
  // Consent to the input's folder is not stored in output_folder_, so the question returns with
  // the next job. A no to either question ends the preparation.
  if (output_folder_.empty() && !Ask(Text::UseInputFolder)) return std::nullopt;
  const std::string folder = output_folder_.empty() ? os::GetFolderOf(input_path_) : output_folder_;
  if (SpaceMayRunOut(folder, input_size) && !Ask(Text::SpaceMayRunOut)) return std::nullopt;
  return folder;
}

bool CMaterialOutputDlg::PrepareJob() {
  if (input_path_.empty()) {
    ShowError(Text::NoInput);
    return false;
  }
  // The file may have changed or vanished since it was chosen, so its kind and size are taken
  // afresh.
  const std::optional<InputInfo> input = CheckInput(input_path_);
  // A parent exists only if input does, which is what makes input-> valid below. The questions
  // come before anything is created, so a no leaves nothing on the disk.
  const auto parent = input ? ConfirmOutputFolder(input->size) : std::nullopt;
  if (!parent) return false;

  const std::optional<std::string> folder = CreateMaterialFolder(*parent, input->kind);
  if (!folder) {
    ShowError(Text::TooManyFolders);
    return false;
  }
  if (const auto failed = CreateMaterialFiles(*folder, title_, input->kind, job_)) {
    ShowError(CannotCreateText(*failed));
    return false;
  }
  job_.inputPath = input_path_;
  job_.videoCdVariant = type2_->isChecked() ? VideoCdVariant::Type2 : VideoCdVariant::Type1;
  job_.cancelEvent = &cancel_event_;
  job_.dialog = this;
  return true;
}

void CMaterialOutputDlg::OnStartStop() {
  if (worker_.valid()) {
    CancelJob();
    SetBusy(false);
  } else if (PrepareJob()) {
    // The worker reads job_ in place, so job_ must stay unchanged until worker_.get() has
    // returned. The explicit launch policy matters too: a deferred call would never become ready
    // in OnTimer.
    worker_ = std::async(std::launch::async, MaterialJobThread, std::cref(job_));
    SetBusy(true);
  }
}

// Needs a valid worker_ and blocks until the job has returned. The event is set first, or the wait
// would last as long as the job, and reset last, so that the next job does not start cancelled.
// The result is dropped, so a cancelled job shows no error.
void CMaterialOutputDlg::CancelJob() {
  cancel_event_.Set();
  worker_.get();
  cancel_event_.Reset();
}

void CMaterialOutputDlg::OnTimer(int) {
  // A wait of zero seconds only polls. It is undefined on a future without a job, hence the test
  // of valid() before it.
  if (!worker_.valid() || worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  // get() leaves worker_ invalid before a message box opens. The timer goes on ticking while the
  // box is open, and those ticks return at the check above.
  if (const os::ErrorCode code = worker_.get()) ShowJobFailure(code);
  SetBusy(false);
}

void CMaterialOutputDlg::SetBusy(bool busy) {
  start_button_->setText(LoadString(busy ? Text::Stop : Text::Start));
  // The start button is not in this list, since it is the way to stop the job.
  for (QWidget* control : std::initializer_list<QWidget*>{
           choose_input_, input_field_, choose_output_, output_field_, type1_, type2_}) {
    control->setEnabled(!busy);
  }
  status_line_->clear();
  if (busy) {
    SetTimer(kWatchTimer, kWatchMilliseconds);
  } else {
    KillTimer(kWatchTimer);
  }
}

void CMaterialOutputDlg::OnJobProgress(WPARAM percent) {
  if (percent >= 0 && percent <= 100) progress_bar_->setValue(static_cast<int>(percent));
}

void CMaterialOutputDlg::OnJobStatus(WPARAM text_id) {
  // A message may still be on its way when the job is over.
  const QString text = LoadString(static_cast<Text>(text_id));
  // A number without a text leaves the line as it is.
  if (worker_.valid() && !text.isEmpty()) status_line_->setText(text);
}

QString CMaterialOutputDlg::GetErrorText(os::ErrorCode code) {
  return code == os::kErrorNotEnoughMemory ? LoadString(Text::OutOfMemory)
                                           : QString::fromStdString(os::SystemErrorText(code));
}

void CMaterialOutputDlg::ShowError(Text text) {
  QMessageBox::critical(this, LoadString(Text::ErrorCaption), LoadString(text));
}

void CMaterialOutputDlg::ShowErrorCode(os::ErrorCode code) {
  QMessageBox::critical(this, kCodeCaption, GetErrorText(code));
}

// The job's result is a code, also where the job has a text of its own for it.
void CMaterialOutputDlg::ShowJobFailure(os::ErrorCode code) {
  if (code == kErrorSoundNotConverted || code == kErrorSoundNotMpeg || code == kErrorNotAStream) {
    const Text text = code == kErrorSoundNotConverted ? Text::SoundNotConverted
                      : code == kErrorSoundNotMpeg    ? Text::SoundNotMpeg
                                                      : Text::NotAStream;
    // Unlike ShowError, this keeps the caption of the error codes, although the text is the
    // program's own.
    QMessageBox::critical(this, kCodeCaption, LoadString(text));
  } else {
    ShowErrorCode(code);
  }
}

bool CMaterialOutputDlg::Ask(Text question) {
  // Yes is the default button; any other answer counts as a no.
  return QMessageBox::question(this, LoadString(Text::WarningCaption), LoadString(question),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace stream_tool
