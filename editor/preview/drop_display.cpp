/*
 * Takes clips and recordings dropped on the preview and hands them to an owner window by message.
 * OnDragOver judges only by the formats on offer, while OnDrop takes the items out. A frame from
 * an output is kept already scaled, for OnPaint to draw.
 */
#include "editor/preview/drop_display.h"

#include <QPainter>

#include "editor/preview/frame_image.h"
#include "editor/protocol/drag_data.h"

namespace editor {

void CDropDisplayWnd::SetOwner(QWidget* window, int message) {
  owner_ = window;
  owner_message_ = message;
}

void CDropDisplayWnd::ShowFrame(const media::Surface& frame) {
  frame_ = ImageToFill(*this, frame);
  update();
}

void CDropDisplayWnd::ClearFrame() {
  frame_ = {};
  update();
}

DropEffect CDropDisplayWnd::OnDragOver(const QMimeData& data, Qt::KeyboardModifiers, QPoint) {
  const bool playable =
      IsDataAvailable(data, DragFormat::Movie) || IsDataAvailable(data, DragFormat::TvRecording);
  return playable ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

bool CDropDisplayWnd::OnDrop(const QMimeData& data, DropEffect effect, QPoint) {
  bool taken = false;
  for (const DragFormat format : {DragFormat::Movie, DragFormat::TvRecording}) {
    std::optional<DragItemBlock> block = TakeDragItem(data, format);
    if (!block || !owner_) continue;
    // The block is local to this pass of the loop, so its address must be sent, not posted.
    ui::SendMessage(owner_, owner_message_, ui::ToParam(&*block),
                    format == DragFormat::TvRecording);
    taken = true;
  }
  return taken && effect != DROPEFFECT_NONE;
}

void CDropDisplayWnd::OnPaint(QPainter& painter) {
  if (!frame_.isNull()) painter.drawImage(rect(), frame_);
}

}  // namespace editor
