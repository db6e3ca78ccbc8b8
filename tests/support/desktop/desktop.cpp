/*
 * Builds a private X display and drives programs on it through command line tools. The constructor
 * starts the X server, connects to it and then starts the window manager, waiting for each before
 * going on, since every step needs the one before. Input goes out through xdotool, pictures come
 * back through ffmpeg, and the XClient covers pings and the window manager's list. Waits go
 * through Await, which turns a timeout into an exception.
 */
#include "tests/support/desktop/desktop.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/command.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using std::to_string;

// Text without a newline comes back whole, because substr takes npos as its end.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Returns only a subcommand, so that a caller can append a click and have both done by one xdotool
// run.
std::string MoveCommand(const Desktop::Window& window, Desktop::Point point) {
  return " mousemove --window " + window + " " + to_string(point.x) + " " + to_string(point.y);
}

// Without mouse bindings the window manager holds no click back, so that input keeps its order.
constexpr char kWindowManagerSettings[] =
    "<openbox_config><mouse/><theme><animateIconify>no</animateIconify></theme></openbox_config>";

// The pointer is left out, so that its position cannot make two pictures differ. Callers append
// the input and the output.
constexpr char kGrabScreen[] = "ffmpeg -v error -y -f x11grab -draw_mouse 0 -probesize 32 ";

}  // namespace

// In a picture 10 pixels wide, the point (2, 1) starts at byte 3 * (1 * 10 + 2) = 36. Reading past
// the last byte throws, but an x beyond the width lands in a later row.
uint32_t Desktop::Picture::ColorAt(Point point) const {
  const size_t at = 3 * (static_cast<size_t>(point.y) * width + point.x);
  return pixels.at(at) << 16 | pixels.at(at + 1) << 8 | pixels.at(at + 2);
}

Desktop::Desktop(int width, int height) {
  const std::string number_file = fs::temp_directory_path() / "display-number";
  const std::string ready_file = fs::temp_directory_path() / "window-manager-ready";
  // Files left by an earlier desktop would satisfy the waits below before the new processes are
  // ready.
  fs::remove(number_file);
  fs::remove(ready_file);

  // The server picks a free display number itself and writes it to its standard output, here the
  // file. With exec it replaces the shell, so the signals of ChildProcess reach the server and not
  // a shell in front of it.
  processes_.emplace_front(std::vector<std::string>{
      "sh", "-c",
      "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " + to_string(width) + "x" +
          to_string(height) + "x24 2>/dev/null >" + Quoted(number_file)});
  // The newline comes last, so a number that is only partly written is not taken.
  Await("the X server", [&] { return ReadText(number_file).ends_with('\n'); });
  display_ = ":" + FirstLine(ReadText(number_file));
  x_.emplace(display_);

  const std::string settings =
      WriteText(fs::temp_directory_path() / "window-manager.xml", kWindowManagerSettings);
  // The window manager runs the startup command once it is up, and the file that appears is the
  // sign. That command is quoted twice, because two rounds of word splitting take it apart.
  processes_.emplace_front(std::vector<std::string>{
      "sh", "-c",
      OnDisplay("exec openbox --sm-disable --config-file " + Quoted(settings) + " --startup " +
                Quoted("touch " + Quoted(ready_file)) + " >/dev/null 2>&1")});
  Await("the window manager", [&] { return fs::exists(ready_file); });
}

// The newest goes first, so the programs end before the window manager and the X server last. Each
// removal waits for its process, and the explicit loop fixes an order that the list's own
// destructor does not promise.
Desktop::~Desktop() {
  while (!processes_.empty()) processes_.pop_front();
}

ChildProcess& Desktop::Start(const std::string& program, std::vector<std::string> arguments) {
  // Programs are looked for beside the running test binary, whatever the current directory is.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  // Qt's own D-Bus thread now and then leaves an event behind at exit, with a stack too short to
  // suppress by. Leaks are left to the tests that run the same windows in their own process.
  arguments.insert(arguments.begin(),
                   {"env", "DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb",
                    "LSAN_OPTIONS=detect_leaks=0", "QT_XCB_GL_INTEGRATION=none", folder / program});
  // A list never moves its elements, so the returned reference stays good when later programs are
  // put in front.
  return processes_.emplace_front(arguments);
}

std::optional<Desktop::Window> Desktop::FindWindow(const std::string& caption) const {
  // RunCommand rather than OutputOf: a search that fails counts as no window, not as an error.
  std::istringstream windows(RunCommand(OnDisplay("xdotool search --onlyvisible --class .")).out);
  for (Window window; windows >> window;) {
    if (CaptionOf(window) == caption) return window;
  }
  return std::nullopt;
}

Desktop::Window Desktop::WaitForWindow(const std::string& caption) const {
  std::optional<Window> window;
  // The lambda stores what it finds, so the window returned is the one that ended the wait.
  Await("the window " + caption, [&] { return (window = FindWindow(caption)).has_value(); });
  return *window;
}

Desktop::Window Desktop::WaitForActiveWindow(const std::string& caption) const {
  Window window;
  Await("the keyboard to go to " + caption, [&] {
    // Asked anew in each round, since the active window may change while the wait goes on.
    window = FirstLine(RunCommand(OnDisplay("xdotool getactivewindow")).out);
    return !window.empty() && CaptionOf(window) == caption;
  });
  return window;
}

void Desktop::WaitUntilClosed(const std::string& caption) const {
  Await(caption + " to close", [&] { return !FindWindow(caption); });
}

void Desktop::WaitUntilUnmanaged(const Window& window) const {
  Await("a window to go", [&] { return !x_->IsManaged(std::stoul(window)); });
}

// Qt answers a ping before it delivers the input that came with it, but not the next one.
void Desktop::Settle(const Window& window) const {
  for (int round = 0; round < 2; ++round) {
    x_->Ping(std::stoul(window));
    Await("the program to answer", [this] { return x_->TakeAnswer(); });
  }
}

void Desktop::MoveTo(const Window& window, Point point) const {
  Xdotool(MoveCommand(window, point));
}

void Desktop::Click(const Window& window, Point point) const {
  Xdotool(MoveCommand(window, point) + " click --delay 0 1");
}

void Desktop::DoubleClick(const Window& window, Point point) const {
  Xdotool(MoveCommand(window, point) + " click --repeat 2 --delay 0 1");
}

void Desktop::RightClick(const Window& window, Point point) const {
  Xdotool(MoveCommand(window, point) + " click --delay 0 3");
}

void Desktop::Drag(const Window& window, Point from, Point to) const {
  // A program merges moves that reach it together, so each waits for the one before.
  constexpr int kSteps = 3;
  Xdotool(MoveCommand(window, from) + " mousedown 1");
  Settle(window);
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from 10 to 20
    // the steps are 13, 16 and 20.
    MoveTo(window,
           {from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    Settle(window);
  }
  Xdotool("mouseup 1");
}

// The two hyphens end the options, so text that begins with a hyphen is still typed.
void Desktop::Type(const std::string& text) const { Xdotool("type --delay 2 -- " + Quoted(text)); }

// Left unquoted on purpose of the format: the shell splits "Down Down" into two keys.
void Desktop::Press(const std::string& keys) const { Xdotool("key " + keys); }

void Desktop::ChooseFile(const std::string& caption, const std::string& path) const {
  // Keys go to whichever window has the keyboard, so typing has to wait for the dialog.
  WaitForActiveWindow(caption);
  // The quotes keep the completion list shut, which can lose keys that come this fast.
  Type('"' + path + '"');
  Press("Return");
  WaitUntilClosed(caption);
}

Desktop::Picture Desktop::Capture(const Window& window) const {
  // The picture comes through the pipe as a binary PPM: a short text header, then the raw pixels.
  std::istringstream image(OutputOf(kGrabScreen + ("-window_id " + window) + " -i " + display_ +
                                    " -frames:v 1 -c:v ppm -f image2pipe -"));
  Picture picture{};
  std::string magic, depth;
  image >> magic >> picture.width >> picture.height >> depth;
  // Exactly one whitespace byte parts the header from the pixels. The stream buffer iterator then
  // keeps bytes that formatted reading would skip as blanks.
  image.ignore();
  picture.pixels.assign(std::istreambuf_iterator<char>(image), {});
  return picture;
}

void Desktop::Screenshot(const std::string& name) const {
  const char* folder = std::getenv("SCREENSHOT_FOLDER");
  if (!folder) return;
  fs::create_directories(folder);
  OutputOf(kGrabScreen + ("-i " + display_) + " -frames:v 1 " +
           Quoted(fs::path(folder) / (name + ".png")));
}

void Desktop::Await(const std::string& what, const std::function<bool()>& condition) const {
  if (WaitUntil(condition)) return;
  // The display name is still empty while the X server starts, and then there is no screen to
  // save. The process id keeps test programs that share a folder from overwriting each other's
  // picture.
  if (!display_.empty()) Screenshot("failed-" + to_string(getpid()));
  throw std::runtime_error("waited in vain for " + what);
}

std::string Desktop::OnDisplay(const std::string& command) const {
  // Exported, so that it holds for every command in the line, also after exec.
  return "export DISPLAY=" + display_ + "; " + command;
}

std::string Desktop::CaptionOf(const Window& window) const {
  return FirstLine(RunCommand(OnDisplay("xdotool getwindowname " + window)).out);
}

void Desktop::Xdotool(const std::string& arguments) const {
  OutputOf(OnDisplay("xdotool " + arguments));
}

}  // namespace test
