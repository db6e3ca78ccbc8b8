#pragma once

#include <cstdint>

class QWidget;

// The two words that travel with a message, and its answer. Both words are signed and wide enough
// for a pointer, so -1 arrives as -1.
using WPARAM = intptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// Windows talk by numbered messages, all on the user-interface thread.
namespace ui {

constexpr int WM_CLOSE = 0x0010;    // The desktop has asked to close the window.
constexpr int WM_QUIT = 0x0012;     // To the main window: the program is to end.
constexpr int WM_COMMAND = 0x0111;  // wParam: the command's id.
constexpr int WM_VSCROLL = 0x0115;  // wParam: scroll code and position as two words.
constexpr int WM_USER = 0x0400;

class MessageTarget {
 public:
  virtual LRESULT WindowProc(int /*message*/, WPARAM, LPARAM) { return 0; }

 protected:
  ~MessageTarget() = default;
};

// Runs the window's WindowProc at once. 0 when the window is null or takes no messages.
LRESULT SendMessage(QWidget* window, int message, WPARAM wparam = 0, LPARAM lparam = 0);

// Delivers the message from the event loop, unless the window is gone by then. Any thread may post
// to a window that it knows to be alive.
void PostMessage(QWidget* window, int message, WPARAM wparam = 0, LPARAM lparam = 0);

// A pointer as a message word; it is valid only while the message is being sent.
template <class T>
intptr_t ToParam(T* pointer) {
  return reinterpret_cast<intptr_t>(pointer);
}

template <class T>
T* FromParam(intptr_t param) {
  return reinterpret_cast<T*>(param);
}

constexpr int LowWord(intptr_t param) { return static_cast<uint16_t>(param); }
constexpr int HighWord(intptr_t param) { return static_cast<uint16_t>(param >> 16); }
constexpr intptr_t MakeParam(int low, int high) {
  return intptr_t{static_cast<uint16_t>(low)} | intptr_t{static_cast<uint16_t>(high)} << 16;
}

}  // namespace ui
