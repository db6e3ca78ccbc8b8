#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "platform/ui/window.h"
#include "tests/support/editor/windows.h"

namespace test {

struct Message {
  int id = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;

  bool operator==(const Message&) const = default;
};
using Messages = std::vector<Message>;

void PrintTo(const Message& message, std::ostream* out);

// A shown top-level window that writes down the messages its children send it.
class FakeParent : public ui::CWnd {
 public:
  static constexpr QColor kBackground{1, 2, 3};

  explicit FakeParent(QSize size = {800, 600});

  // Those since the last call.
  Messages TakeMessages() { return std::exchange(messages, {}); }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

  Messages messages;

  // By message; these also give the answers.
  std::map<int, std::function<LRESULT(WPARAM, LPARAM)>> handlers;

 protected:
  void OnPaint(QPainter& painter) override;
};

}  // namespace test
