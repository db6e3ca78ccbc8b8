/*
 * Delivers numbered messages to widgets that are MessageTargets, at once or through the event
 * loop.
 */
#include "platform/ui/message.h"

#include <QWidget>

namespace ui {

LRESULT SendMessage(QWidget* window, int message, WPARAM wparam, LPARAM lparam) {
  auto* target = dynamic_cast<MessageTarget*>(window);
  return target ? target->WindowProc(message, wparam, lparam) : 0;
}

void PostMessage(QWidget* window, int message, WPARAM wparam, LPARAM lparam) {
  if (!window) return;
  // As the call's context object, the window gives it its thread and cancels it when destroyed.
  QMetaObject::invokeMethod(
      window, [=] { SendMessage(window, message, wparam, lparam); }, Qt::QueuedConnection);
}

}  // namespace ui
