/*
 * Forwards an output's progress calls to the functions of the progress dialog, and holds a screen
 * saver inhibitor while the output wants the display kept on.
 */
#pragma once

#include <optional>

#include "editor/dialogs/progress_dialog.h"
#include "engine/story/output_views.h"
#include "platform/inhibit/inhibitor.h"

namespace editor {

// Connects an output to the progress dialog and to the desktop's screen saver.
class OutputMonitor : public engine::OutputProgress, public engine::DisplayKeeper {
 public:
  void Create() override { ProgressDlgControl(ProgressOperation::Create); }
  void SetText(const std::string& text) override { ProgressDlgSetText(text); }
  void Update(int done, int total) override {
    ProgressDlgControl(ProgressOperation::Update, done, total);
  }
  bool Pump() override { return ProgressDlgPump(); }
  void Destroy() override { ProgressDlgControl(ProgressOperation::Destroy); }

  void KeepDisplayOn(bool on) override {
    // Runs for both values: with false the inhibitor is gone and nothing follows, and a repeated
    // true replaces the old one.
    display_on_.reset();
    if (!on) return;
    display_on_.emplace(os::Inhibitor::Kind::ScreenSaver, "Vendaro", "ムービーを作成しています");
  }

 private:
  std::optional<os::Inhibitor> display_on_;
};

}  // namespace editor
