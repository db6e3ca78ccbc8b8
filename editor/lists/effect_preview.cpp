/*
 * Decodes a short movie into memory on its first showing and then cycles through the images on a
 * timer. Showing the window starts the timer and hiding it stops it, while the frames and the
 * current position stay, so a later showing goes on from there.
 */
#include "editor/lists/effect_preview.h"

#include <QPainter>

#include "engine/picture/effect_table.h"
#include "platform/media/stream/media_stream.h"
#include "platform/os/module.h"
#include "platform/ui/graphics.h"
#include "platform/ui/surface_image.h"

namespace editor {
namespace {

constexpr int kFrameTimer = 1;

// All the frames are held in memory.
constexpr size_t kMostFrames = 600;

}  // namespace

void CAnimateCtrl::ReadFrames() {
  std::unique_ptr<media::VideoStream> stream;
  // After a failure the frames stay empty, nothing is painted, and the next showing tries to open
  // the file again.
  if (Failed(media::VideoStream::Open(path_, stream))) return;
  // The division drops fractions, and a period below one millisecond would become 0, hence the
  // minimum of 1.
  frame_period_ms_ = std::max(static_cast<int>(stream->frame_period() / media::kMillisecond), 1);
  while (frames_.size() < kMostFrames && stream->Read() == S_OK) {
    frames_.push_back(ui::ToImage(stream->surface()));
  }
}

void CAnimateCtrl::showEvent(QShowEvent*) {
  if (frames_.empty()) ReadFrames();
  // One frame needs no timer. The test also keeps the timer off when there are no frames, where
  // the remainder in OnTimer would divide by zero.
  if (frames_.size() > 1) SetTimer(kFrameTimer, frame_period_ms_);
}

void CAnimateCtrl::hideEvent(QHideEvent*) { KillTimer(kFrameTimer); }

void CAnimateCtrl::OnTimer(int) {
  // Three frames run 0, 1, 2, 0.
  current_ = (current_ + 1) % frames_.size();
  update();
}

void CAnimateCtrl::OnPaint(QPainter& painter) {
  if (frames_.empty()) return;
  const QImage& frame = frames_[current_];
  const os::Rect fitted =
      os::FitRectKeepAspect({0, 0, width(), height()}, {0, 0, frame.width(), frame.height()});
  ui::DrawStretched(painter, ui::ToQRect(fitted), frame);
}

CAnimateCtrl* CreateEffectPreview(int index, QWidget* parent, const QRect& rect) {
  auto* preview = ui::CreateChild<CAnimateCtrl>(
      parent, rect, 0, os::GetModuleDir() + "/avi/" + engine::GetEffectPreviewFile(index));
  // An effect is dragged by its picture as well as by its name.
  preview->setAttribute(Qt::WA_TransparentForMouseEvents);
  return preview;
}

}  // namespace editor
