/*
 * Steps a strip of stills for as long as one of two buttons is held. A press steps at once and
 * sets a timer, and each firing steps again and sets it anew. This goes on until the release
 * arrives, the button loses the capture or the strip reaches its end. The buttons' disabled state
 * is renewed from the strip after each load and step.
 */
#include "editor/lists/tv_step_dialog.h"

#include "editor/protocol/messages.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr int kRepeatTimer = 1;
// A button held for 1250 ms steps at about 0, 1000, 1100 and 1200 ms.
constexpr int kFirstRepeatMs = 1000;
constexpr int kRepeatMs = 100;

constexpr ButtonBitmaps kPrevBitmaps{6001, 6002, 6003, 6004};
constexpr ButtonBitmaps kNextBitmaps{6005, 6006, 6007, 6008};

}  // namespace

void CTelvaraStepDlg::OnInitDialog() {
  // UpdateButtons and Load both use the strip, so it has to be created before either runs.
  strip_ = ui::CreateChild<CTelvaraList>(this, ui::Edges(32, 6, 356, 68), kStripId);
  ui::CreateChild<CWndButton>(this, ui::Edges(6, 6, 28, 68), kPrevButton, kPrevBitmaps,
                              CWndButton::kNotifyOutside);
  ui::CreateChild<CWndButton>(this, ui::Edges(360, 6, 382, 68), kNextButton, kNextBitmaps,
                              CWndButton::kNotifyOutside);
  UpdateButtons();
}

void CTelvaraStepDlg::Load(int32_t program_id, const std::string& path) {
  strip_->Load(program_id, path);
  UpdateButtons();
}

LRESULT CTelvaraStepDlg::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PREVIEW_SEEK_MS) return SendToParent(message, wparam, lparam);
  if (message == WM_SKIN_BUTTON) KillTimer(kRepeatTimer);
  if (message == WM_SKIN_BUTTON_DOWN) {
    held_button_ = FindButton(*this, static_cast<int>(wparam));
    if (held_button_) Step(kFirstRepeatMs);
  }
  return 0;
}

void CTelvaraStepDlg::OnTimer(int) {
  // Killing the timer first makes it fire once; Step sets it again, now with the shorter wait.
  KillTimer(kRepeatTimer);
  // A button that loses the mouse reports no release.
  if (held_button_->HasCapture()) Step(kRepeatMs);
}

void CTelvaraStepDlg::Step(int repeat_after_ms) {
  if (held_button_->id() == kNextButton) {
    strip_->ScrollNext();
  } else {
    strip_->ScrollPrev();
  }
  UpdateButtons();
  // UpdateButtons has just disabled the button if the strip can go no further, so the order
  // matters: no timer is set at the end.
  if (!held_button_->IsDisabled()) SetTimer(kRepeatTimer, repeat_after_ms);
}

void CTelvaraStepDlg::UpdateButtons() {
  SetDlgButtonDisabled(*this, kPrevButton, !strip_->CanScrollPrev());
  SetDlgButtonDisabled(*this, kNextButton, !strip_->CanScrollNext());
}

void CTelvaraStepDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::Draw(painter, SkinBitmap::StillStepDialog);
}

}  // namespace editor
