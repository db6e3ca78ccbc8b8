#pragma once

#include <QImage>
#include <QPointer>

#include "editor/protocol/drop_target.h"
#include "engine/story/output_views.h"

namespace editor {

// Lies over the preview's picture and takes the clips and TV recordings dropped there. It is
// invisible, except while an output shows its frames on it.
class CDropDisplayWnd : public CWndOleDrop, public engine::OutputPreview {
 public:
  // The owner gets the message with a DragItemBlock* and, as lParam, 1 for a TV recording. Without
  // an owner drops are refused.
  void SetOwner(QWidget* window, int message);

  // The frame stays until ClearFrame, or until the panel opens or closes a clip.
  void ShowFrame(const media::Surface& frame) override;
  void ClearFrame();

  DropEffect OnDragEnter(const QMimeData& data, Qt::KeyboardModifiers keys, QPoint point) override {
    return OnDragOver(data, keys, point);
  }
  DropEffect OnDragOver(const QMimeData& data, Qt::KeyboardModifiers, QPoint) override;
  bool OnDrop(const QMimeData& data, DropEffect effect, QPoint) override;

 protected:
  void OnCreate() override { drop_target_.Register(this); }
  void OnPaint(QPainter& painter) override;

 private:
  QPointer<QWidget> owner_;
  int owner_message_ = 0;
  CWndOleDropTarget drop_target_;
  QImage frame_;
};

}  // namespace editor
