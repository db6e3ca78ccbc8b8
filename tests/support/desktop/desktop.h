#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/desktop/child_process.h"
#include "tests/support/desktop/wait.h"
#include "tests/support/desktop/x_client.h"
#include "tests/support/files.h"

namespace test {

// A private X display with a window manager, on which a test runs the real programs and works them
// with mouse and keyboard. Input only queues events: wait for each outcome with WaitUntil or
// WaitForWindow. Whatever goes wrong with the display throws, which fails the test.
class Desktop {
 public:
  using Window = std::string;  // the X window id

  // In a window's client area.
  struct Point {
    int x, y;
  };

  // Rows from the top, three bytes (red, green, blue) to a pixel.
  struct Picture {
    int width, height;
    Bytes pixels;

    uint32_t ColorAt(Point point) const;  // as 0xRRGGBB
    bool operator==(const Picture&) const = default;
  };

  explicit Desktop(int width = 1024, int height = 768);
  ~Desktop();

  // Starts a program of the program folder, in the test's sandbox. It lives until the desktop ends.
  ChildProcess& Start(const std::string& program, std::vector<std::string> arguments = {});

  // A visible top-level window with exactly this caption.
  std::optional<Window> FindWindow(const std::string& caption) const;
  Window WaitForWindow(const std::string& caption) const;

  // Waits until a window with this caption has the keyboard.
  Window WaitForActiveWindow(const std::string& caption) const;
  void WaitUntilClosed(const std::string& caption) const;

  // Until the window manager has taken the window's frame away too, which could catch a click.
  void WaitUntilUnmanaged(const Window& window) const;

  // Returns once the window's program has handled all the input so far, or is handling the last of
  // it in an event loop of its own, as a modal dialog does.
  void Settle(const Window& window) const;

  void MoveTo(const Window& window, Point point) const;
  void Click(const Window& window, Point point) const;
  void DoubleClick(const Window& window, Point point) const;
  void RightClick(const Window& window, Point point) const;

  // Presses, moves in several steps and releases.
  void Drag(const Window& window, Point from, Point to) const;

  void Type(const std::string& text) const;

  // Gives each of these characters a key, so that Type can type them as an input method would.
  void AddKeys(std::u32string_view characters) const { x_->AddKeys(characters); }

  // Key names as xdotool knows them, between spaces: "Return", "alt+y", "Down Down".
  void Press(const std::string& keys) const;

  // Gives an ASCII path to Qt's file or folder dialog with this caption, and accepts it.
  void ChooseFile(const std::string& caption, const std::string& path) const;

  Picture Capture(const Window& window) const;

  // Saves the screen as `name`.png in the folder that SCREENSHOT_FOLDER names, if that is set.
  // A wait that fails saves one too.
  void Screenshot(const std::string& name) const;

  // Like WaitUntil, but throws when the condition never holds.
  void Await(const std::string& what, const std::function<bool()>& condition) const;

 private:
  std::string OnDisplay(const std::string& command) const;
  std::string CaptionOf(const Window& window) const;
  void Xdotool(const std::string& arguments) const;

  std::string display_;
  std::list<ChildProcess> processes_;  // the newest first
  std::optional<XClient> x_;
};

}  // namespace test
