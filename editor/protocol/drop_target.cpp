/*
 * Translates Qt's drag events into calls on the registered window and turns its answers back into
 * Qt drop actions. Moves first go through OnDragScroll; only when that claims no scrolling does
 * the window get OnDragEnter or OnDragOver. The last data, keys and point are kept so that a timer
 * can repeat the scroll test while the pointer rests. A drop or a leave ends the scrolling before
 * the window hears of it.
 */
#include "editor/protocol/drop_target.h"

#include <QDropEvent>

namespace editor {
namespace {

constexpr int kScrollInset = 11;
constexpr int kScrollDelay = 50;
constexpr int kScrollInterval = 50;
constexpr int kScrollTimerPeriod = 10;

// For a length of 100, positions below 11 step back, 89 and above step forward, and 11 to 88 do
// neither.
DragScrollCode::Step StepAt(int position, int length) {
  if (position < kScrollInset) return DragScrollCode::kBack;
  return position >= length - kScrollInset ? DragScrollCode::kForward : DragScrollCode::kNone;
}

DropEffect EffectOfKeys(Qt::KeyboardModifiers keys) {
  if (!keys.testFlag(Qt::ControlModifier)) return DROPEFFECT_MOVE;
  return keys.testFlag(Qt::ShiftModifier) ? DROPEFFECT_LINK : DROPEFFECT_COPY;
}

DropEffect AllowedEffects(const QDropEvent& event) { return event.possibleActions().toInt(); }

// The mask also strips DROPEFFECT_SCROLL, which is no Qt action.
void Answer(QDropEvent& event, DropEffect effect) {
  effect &= AllowedEffects(event);
  event.setDropAction(static_cast<Qt::DropAction>(effect));
  event.setAccepted(effect != DROPEFFECT_NONE);
}

}  // namespace

void CWndOleDropTarget::Register(QWidget* window) {
  window_ = dynamic_cast<CWndOleDrop*>(window);
  if (!window_) return;
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

bool CWndOleDropTarget::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto& move = *static_cast<QDropEvent*>(event);
      Answer(move, OnDragMove(move));
      // A window that refuses the entry would hear no more of this drag.
      if (event->type() == QEvent::DragEnter) event->accept();
      return true;
    }
    case QEvent::Drop: {
      auto& drop = *static_cast<QDropEvent*>(event);
      Answer(drop, OnDrop(drop));
      return true;
    }
    case QEvent::DragLeave:
      OnDragLeave();
      return true;
    default:
      return false;
  }
}

void CWndOleDropTarget::timerEvent(QTimerEvent*) {
  // The QPointer turns null when the drag's data is destroyed, and the timer then stops itself.
  if (data_) {
    OnDragScroll();
  } else {
    StopScrolling();
  }
}

DropEffect CWndOleDropTarget::OnDragMove(const QDropEvent& event) {
  data_ = event.mimeData();
  keys_ = event.modifiers();
  point_ = event.position().toPoint();
  if (const DropEffect effect = OnDragScroll(); effect & DROPEFFECT_SCROLL) return effect;
  return event.type() == QEvent::DragEnter ? window_->OnDragEnter(*data_, keys_, point_)
                                           : window_->OnDragOver(*data_, keys_, point_);
}

DropEffect CWndOleDropTarget::OnDrop(const QDropEvent& event) {
  StopScrolling();
  const QMimeData& data = *event.mimeData();
  const QPoint point = event.position().toPoint();
  const DropEffect allowed = AllowedEffects(event);
  // The window is asked again at the drop point. If it answers move (2) where the source allows
  // only copy (1), the mask gives 0: OnDropEx is still tried, but OnDrop is not.
  const DropEffect usual = window_->OnDragOver(data, event.modifiers(), point) & allowed;
  if (const DropEffect effect = window_->OnDropEx(data, usual, allowed, point);
      effect != kUseOnDrop) {
    return effect;
  }
  if (usual != DROPEFFECT_NONE) {
    return window_->OnDrop(data, usual, point) ? usual : DROPEFFECT_NONE;
  }
  window_->OnDragLeave();
  return DROPEFFECT_NONE;
}

void CWndOleDropTarget::OnDragLeave() {
  StopScrolling();
  window_->OnDragLeave();
}

// While the window scrolls, it sees the drag as having left.
DropEffect CWndOleDropTarget::OnDragScroll() {
  if (const DropEffect own = window_->OnDragScroll(keys_, point_); own != DROPEFFECT_SCROLL) {
    return own;
  }
  const DragScrollCode code{StepAt(point_.x(), window_->width()),
                            StepAt(point_.y(), window_->height())};
  const bool in_band = window_->rect().contains(point_) && code != DragScrollCode{};
  if (!in_band || !window_->OnScroll(code, false)) {
    if (scrolling_) window_->OnDragEnter(*data_, keys_, point_);
    StopScrolling();
    return DROPEFFECT_NONE;
  }

  // A new direction, or the first entry into the band, waits 50 ms before the first step; later
  // steps are 50 ms apart, though the timer looks every 10 ms.
  if (scrolling_ != code) next_scroll_.setRemainingTime(kScrollDelay);
  if (next_scroll_.hasExpired()) {
    window_->OnScroll(code, true);
    next_scroll_.setRemainingTime(kScrollInterval);
  }
  // Only the change from not scrolling to scrolling sends OnDragLeave and starts the timer; the
  // OnDragEnter above undoes that leave when scrolling ends.
  if (!std::exchange(scrolling_, code)) {
    window_->OnDragLeave();
    scroll_timer_.start(kScrollTimerPeriod, this);
  }
  return DROPEFFECT_SCROLL | EffectOfKeys(keys_);
}

void CWndOleDropTarget::StopScrolling() {
  scrolling_.reset();
  scroll_timer_.stop();
}

}  // namespace editor
