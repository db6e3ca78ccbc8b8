#pragma once

#include <QSocketNotifier>

#include "platform/inhibit/inhibitor.h"
#include "platform/os/named_object.h"
#include "platform/ui/dialog.h"

namespace editor {

class CMainEditDlg;

// The window's title, and the event by which a program that starts the editor learns that it is
// ready.
constexpr char kProgramName[] = "Vendaro";

// Covers the screen and holds the main dialog in its middle. Its modal loop is the program's main
// loop, which only ui::WM_QUIT ends. The machine does not suspend while it lives.
class CBackdropDlg : public ui::CDialog {
 public:
  CBackdropDlg();

  // False when no editor of this user has a backdrop.
  static bool BringRunningEditorForward();

  LRESULT WindowProc(int message, WPARAM, LPARAM) override;

 protected:
  void OnInitDialog() override;
  void OnSize() override;
  void OnPaint(QPainter& painter) override;
  void OnOK() override {}
  void OnCancel() override {}
  bool event(QEvent* event) override;

 private:
  void ComeForward();

  CMainEditDlg* main_dialog_ = nullptr;
  os::NamedEvent second_start_;
  QSocketNotifier second_start_watch_;
  os::Inhibitor no_suspend_;
};

}  // namespace editor
