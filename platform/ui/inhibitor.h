#pragma once

#include <cstdint>
#include <string>

namespace ui {

// While it lives, the desktop is asked not to suspend the machine, or not to blank the screen. On a
// desktop without such a service it does nothing. The request also ends with the process.
class Inhibitor {
 public:
  enum class Kind { Suspend, ScreenSaver };

  // The desktop may show the reason to the user.
  Inhibitor(Kind kind, const std::string& reason);
  ~Inhibitor();
  Inhibitor(const Inhibitor&) = delete;
  Inhibitor& operator=(const Inhibitor&) = delete;

  struct Service;

 private:
  const Service* service_ = nullptr;  // The one that took the request.
  uint32_t cookie_ = 0;
};

}  // namespace ui
