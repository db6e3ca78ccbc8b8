#pragma once

#include <string>

#include "editor/skin/skin_dialog.h"

// The one progress window of the process, for a long job that runs on the user-interface thread.
namespace editor {

enum class ProgressOperation { Create = 0, Update = 1, Destroy = 2 };

// Update sets the bar to `done` of `total`. Returns whether there is a dialog afterwards.
bool ProgressDlgControl(ProgressOperation operation, int done = 0, int total = 0);

// Handles the waiting events. False once the user has cancelled, and without a dialog.
bool ProgressDlgPump();

// The text outlives the dialog, and the next one shows it again.
void ProgressDlgSetText(const std::string& text);

// While it lives, Esc in any window cancels it, no window can be closed and clicks on other windows
// are dropped, so that nothing can disturb the job.
class CProgressDlg : public CSkinDialog {
 public:
  CProgressDlg();

  // The bar never shrinks.
  void SetProgress(int done, int total);
  bool cancelled() const { return cancelled_; }

 protected:
  void OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override { cancelled_ = true; }
  void OnSkinButton(int id) override;
  void OnPaint(QPainter& painter) override;
  bool IsCaption(QPoint) const override { return true; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool cancelled_ = false;
  int bar_width_ = 0;
};

}  // namespace editor
