#pragma once

#include <future>
#include <optional>

#include "platform/ui/dialog.h"
#include "stream_tool/app/resources.h"
#include "stream_tool/stream/material_job.h"
#include "stream_tool/stream/mpeg_syntax.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace stream_tool {

class PathField;

// Muxora's window: takes a program stream and an output folder, and runs one job at a time on a
// worker thread. Destroying it cancels a running job and waits for it.
class CMaterialOutputDlg : public ui::CDialog, private JobWindow {
 public:
  CMaterialOutputDlg() : CDialog(Kind::Framed) {}
  ~CMaterialOutputDlg() override;

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

  static QString GetErrorText(os::ErrorCode code);

 private:
  struct InputInfo {
    StreamKind kind;
    int64_t size;
  };

  void OnInitDialog() override;
  void OnOK() override {}
  void OnTimer(int id) override;
  void Post(int message, int value) override;
  void Beep() override;

  void CreateControls();
  void OnChooseInput();
  void OnChooseOutput();
  void OnDropInput(const std::string& path);
  void OnDropOutput(const std::string& path);
  void OnStartStop();
  void OnJobProgress(WPARAM percent);
  void OnJobStatus(WPARAM text_id);

  // These tell the user why when they fail.
  std::optional<InputInfo> CheckInput(const std::string& path);
  std::optional<std::string> ConfirmOutputFolder(int64_t input_size);
  bool PrepareJob();

  void SetInput(const std::string& path, const std::string& title);
  void CancelJob();
  void SetBusy(bool busy);

  void ShowError(Text text);
  void ShowErrorCode(os::ErrorCode code);
  void ShowJobFailure(os::ErrorCode code);
  bool Ask(Text question);

  PathField* input_field_ = nullptr;
  PathField* output_field_ = nullptr;
  QPushButton* choose_input_ = nullptr;
  QPushButton* choose_output_ = nullptr;
  QPushButton* start_button_ = nullptr;
  QRadioButton* type1_ = nullptr;
  QRadioButton* type2_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;
  QLabel* status_line_ = nullptr;

  std::string input_path_;
  std::string title_;
  std::string output_folder_;  // with its closing separator; empty until one is chosen

  MaterialJobParams job_;  // the worker's while it runs
  CEvent cancel_event_;
  std::future<os::ErrorCode> worker_;
};

}  // namespace stream_tool
