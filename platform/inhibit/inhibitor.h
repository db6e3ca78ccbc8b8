#pragma once

#include <memory>

struct DBusConnection;

namespace os {

// While it lives, the desktop is asked not to suspend the machine, or not to blank the screen. On a
// desktop without such a service it does nothing; it starts neither a bus nor a service, and waits
// two seconds at most for an answer.
class Inhibitor {
 public:
  enum class Kind { Suspend, ScreenSaver };

  // The desktop may show both texts to the user. They must be valid UTF-8.
  Inhibitor(Kind kind, const char* program, const char* reason);

 private:
  struct HangUp {
    void operator()(DBusConnection* bus) const;
  };

  // A request lasts as long as the connection it came over, so not even a crash leaves one behind.
  std::unique_ptr<DBusConnection, HangUp> bus_;
};

}  // namespace os
