#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace editor {

// Plays a short silent movie over and over, fitted into the window. It reads the file when it is
// first shown and rests while it is hidden. Without a readable file it shows nothing.
class CAnimateCtrl : public ui::CWnd {
 public:
  explicit CAnimateCtrl(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

 protected:
  void OnPaint(QPainter& painter) override;
  void OnTimer(int) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void ReadFrames();

  std::string path_;
  std::vector<QImage> frames_;
  int frame_period_ms_ = 0;
  size_t current_ = 0;
};

// A visible child that plays the preview clip of the effect with that index. The parent owns it;
// the caller may delete it sooner.
CAnimateCtrl* CreateEffectPreview(int index, QWidget* parent, const QRect& rect);

}  // namespace editor
