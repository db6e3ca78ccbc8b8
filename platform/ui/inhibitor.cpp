/*
 * Asks the desktop over the D-Bus session bus to hold off suspend or the screen saver. The
 * constructor tries the table's services of the wanted kind in order and keeps the first that
 * answers with a cookie. The destructor hands that cookie back to the same service.
 */
#include "platform/ui/inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace ui {

struct Inhibitor::Service {
  QDBusMessage Call(const char* method) const {
    QDBusMessage call = QDBusMessage::createMethodCall(name, path, interface, method);
    // A service that is not running should fail at once and let the next be tried, not be started
    // for this call.
    call.setAutoStartService(false);
    return call;
  }

  Kind kind;
  const char* name;
  const char* path;
  const char* interface;
  const char* release_method;
  uint32_t flags = 0;  // For the service whose one call covers both kinds.
};

namespace {

// The limit holds for one call. With two services of each kind, the constructor can block its
// thread for about four seconds.
constexpr int kPatienceMs = 2000;

constexpr Inhibitor::Service kServices[] = {
    {Inhibitor::Kind::ScreenSaver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
     "org.freedesktop.ScreenSaver", "UnInhibit"},
    {Inhibitor::Kind::Suspend, "org.freedesktop.PowerManagement",
     "/org/freedesktop/PowerManagement/Inhibit", "org.freedesktop.PowerManagement.Inhibit",
     "UnInhibit"},
    {Inhibitor::Kind::ScreenSaver, "org.gnome.SessionManager", "/org/gnome/SessionManager",
     "org.gnome.SessionManager", "Uninhibit", 8},
    {Inhibitor::Kind::Suspend, "org.gnome.SessionManager", "/org/gnome/SessionManager",
     "org.gnome.SessionManager", "Uninhibit", 4},
};

QVariantList ArgumentsFor(const Inhibitor::Service& service, const QString& reason) {
  constexpr uint32_t kNoWindow = 0;
  const QString program = QCoreApplication::applicationName();
  // D-Bus matches argument types, so the window and the flags have to go out as unsigned 32-bit
  // values.
  if (service.flags == 0) return {program, reason};
  return {program, kNoWindow, reason, service.flags};
}

}  // namespace

Inhibitor::Inhibitor(Kind kind, const std::string& reason) {
  for (const Service& service : kServices) {
    if (service.kind != kind) continue;
    QDBusMessage call = service.Call("Inhibit");
    call.setArguments(ArgumentsFor(service, QString::fromStdString(reason)));
    const QDBusReply<uint32_t> reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kPatienceMs);
    // An error, a timeout or an answer of another type moves on to the next service.
    if (!reply.isValid()) continue;
    service_ = &service;
    cookie_ = reply.value();
    return;
  }
}

Inhibitor::~Inhibitor() {
  if (!service_) return;
  // Sent without waiting for an answer, so destruction does not block.
  QDBusConnection::sessionBus().send(service_->Call(service_->release_method) << cookie_);
}

}  // namespace ui
