/*
 * Records each message that reaches the window and answers it from the table of handlers, while a
 * plain background marks what the children leave uncovered.
 */
#include "tests/support/editor/fake_parent.h"

#include <QPainter>

namespace test {

void PrintTo(const Message& message, std::ostream* out) {
  *out << message.id << '(' << message.wparam << ", " << message.lparam << ')';
}

FakeParent::FakeParent(QSize size) {
  SetUpApplicationOnce();
  Create({{}, size});
  ShowWindow(this);
}

LRESULT FakeParent::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  // Noted before the handler runs, so messages that it causes follow in order.
  messages.push_back({message, wparam, lparam});
  const auto handler = handlers.find(message);
  // Without a handler the answer is 0.
  return handler == handlers.end() ? 0 : handler->second(wparam, lparam);
}

void FakeParent::OnPaint(QPainter& painter) { painter.fillRect(rect(), kBackground); }

}  // namespace test
