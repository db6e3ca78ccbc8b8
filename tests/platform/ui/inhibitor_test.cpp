/*
 * Starts a private D-Bus daemon and plays both desktop services on it, to see which requests an
 * Inhibitor sends when it is made and when it is destroyed. The fake services answer from their
 * own thread and write down the calls, which the test reads under a lock.
 */
#include "platform/ui/inhibitor.h"

#include <gmock/gmock.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>
#include <mutex>

#include "tests/support/desktop/child_process.h"
#include "tests/support/desktop/wait.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace ui {
namespace {

// Writes down each call with its last argument, and grants it under the number 7.
class FakeDesktop : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    const std::scoped_lock lock(mutex_);
    // Needs a call with at least one argument, which holds for the four expected here.
    const QString last = call.arguments().constLast().toString();
    calls_.push_back((call.interface() + ' ' + call.member() + ' ' + last).toStdString());
    // An unsigned number, which the release calls must hand back.
    return bus.send(call.createReply(7U));
  }

  std::vector<std::string> Calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> calls_;
};

TEST(InhibitorTest, AsksWhicheverServiceTheDesktopHasAndTakesTheRequestBack) {
  const std::string address = "unix:path=" + test::TempPath("bus");
  const std::string settings =
      test::WriteText(test::TempPath("bus.conf"),
                      "<busconfig><listen>" + address +
                          "</listen><policy context='default'><allow own='*'/>"
                          "<allow send_type='*'/><allow receive_type='*'/></policy></busconfig>");
  const test::ChildProcess daemon({"dbus-daemon", "--nofork", "--config-file=" + settings});
  // The daemon takes a moment to open its socket. Qt keeps a connection under its name even if it
  // failed, so it is dropped before each new try.
  ASSERT_TRUE(test::WaitUntil([&] {
    QDBusConnection::disconnectFromBus("desktop");
    return QDBusConnection::connectToBus(address.c_str(), "desktop").isConnected();
  }));
  // Must be set before the first Inhibitor, so that the session bus it looks for is this daemon.
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

  // The requests block this thread, so another has to answer them.
  QThread thread;
  FakeDesktop desktop;
  desktop.moveToThread(&thread);
  thread.start();
  QDBusConnection bus("desktop");
  // SubPath lets one object answer for all paths below /org, and so for both services.
  bus.registerVirtualObject("/org", &desktop, QDBusConnection::SubPath);
  bus.registerService("org.freedesktop.ScreenSaver");
  bus.registerService("org.gnome.SessionManager");
  {
    // Locals are destroyed in reverse order, so the screen saver is released first.
    const Inhibitor suspend(Inhibitor::Kind::Suspend, "editing");
    const Inhibitor screen_saver(Inhibitor::Kind::ScreenSaver, "rendering");
  }

  test::WaitUntil([&] { return desktop.Calls().size() == 4; });
  EXPECT_THAT(desktop.Calls(), testing::ElementsAre("org.gnome.SessionManager Inhibit 4",
                                                    "org.freedesktop.ScreenSaver Inhibit rendering",
                                                    "org.freedesktop.ScreenSaver UnInhibit 7",
                                                    "org.gnome.SessionManager Uninhibit 7"));
  QDBusConnection::disconnectFromBus("desktop");
  thread.quit();
  // A QThread must have finished before it is destroyed.
  thread.wait();
}

}  // namespace
}  // namespace ui
