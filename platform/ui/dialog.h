#pragma once

#include <optional>

#include "platform/ui/window.h"

class QEventLoop;

namespace ui {

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A window that is run modally, shown modeless, or placed in another window as a panel. Enter calls
// OnOK; Esc and a request to close call OnCancel.
class CDialog : public CWnd {
 public:
  enum class Kind {
    Framed,  // With the desktop's caption and border.
    Popup,   // Without them.
    Child,   // Inside its parent; Enter and Esc go on to the parent.
  };

  // A top-level dialog without a parent belongs to the application's main window.
  explicit CDialog(Kind kind, QWidget* parent = nullptr);

  // Initialises and shows the dialog, and returns what EndDialog was given. It is IDCANCEL when the
  // application is told to quit meanwhile.
  int DoModal();
  void EndDialog(int result);

  // Initialises and shows the dialog. (A child may also be placed with Create.)
  void CreateModeless();

  // Centres the dialog over its parent, or else on the screen.
  void CenterWindow();

 protected:
  virtual void OnInitDialog() {}
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  // Whether a press at this point drags the whole dialog, as a caption does.
  virtual bool IsCaption(QPoint) const { return false; }

  void OnCreate() final { OnInitDialog(); }
  bool event(QEvent* event) override;

 private:
  bool HandleKey(const QKeyEvent& event);
  bool HandleCaptionDrag(const QMouseEvent& event);

  QEventLoop* modal_loop_ = nullptr;
  int result_ = IDCANCEL;
  std::optional<QPoint> drag_grip_;
};

}  // namespace ui
