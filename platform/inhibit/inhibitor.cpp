/*
 * Asks the desktop over the session bus to hold off suspending or blanking. The constructor opens
 * a private connection, greets the bus and then tries the matching services in table order until
 * one grants the request. All these waits share one deadline. The connection is then simply kept,
 * and closing it in HangUp ends the request.
 */
#include "platform/inhibit/inhibitor.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace os {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = Inhibitor::Kind;
using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

constexpr std::chrono::seconds kPatience{2};

struct Service {
  Kind kind;
  const char* name;
  const char* path;
  const char* interface;
  uint32_t flags = 0;  // For the service whose one call covers both kinds.
};

// Order matters within a kind: the later entry is asked only when the earlier one has not granted
// the request.
constexpr Service kServices[] = {
    {Kind::ScreenSaver, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
     "org.freedesktop.ScreenSaver"},
    {Kind::Suspend, "org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
     "org.freedesktop.PowerManagement.Inhibit"},
    {Kind::ScreenSaver, "org.gnome.SessionManager", "/org/gnome/SessionManager",
     "org.gnome.SessionManager", 8},
    {Kind::Suspend, "org.gnome.SessionManager", "/org/gnome/SessionManager",
     "org.gnome.SessionManager", 4},
};

std::string BusAddresses() {
  if (const char* addresses = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return addresses;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (!folder) return {};
  // Characters with a meaning in bus addresses must be escaped. A plain folder such as
  // /run/user/1000 gives unix:path=/run/user/1000/bus.
  const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(folder),
                                                            dbus_free);
  return escaped ? "unix:path=" + std::string(escaped.get()) + "/bus" : "";
}

// Other kinds of address start a program or go over the network.
DBusConnection* ConnectToLocalBus() {
  std::istringstream addresses(BusAddresses());
  for (std::string address; std::getline(addresses, address, ';');) {
    if (!address.starts_with("unix:")) continue;
    // A private connection may be closed by its owner, whereas a shared one may not. It does not
    // greet the bus by itself, so the constructor has to send Hello.
    if (DBusConnection* bus = dbus_connection_open_private(address.c_str(), nullptr)) return bus;
  }
  return nullptr;
}

Message NewCall(const char* name, const char* path, const char* interface, const char* method) {
  Message call(dbus_message_new_method_call(name, path, interface, method), dbus_message_unref);
  if (call) dbus_message_set_auto_start(call.get(), false);
  return call;
}

Message NewRequest(const Service& service, const char* program, const char* reason) {
  Message call = NewCall(service.name, service.path, service.interface, "Inhibit");
  const auto add = [&call](int type, const auto& value) {
    // Once an argument fails to fit in memory the call is dropped, later additions do nothing, and
    // IsGranted takes the null call as a refusal.
    if (call && !dbus_message_append_args(call.get(), type, &value, DBUS_TYPE_INVALID))
      call.reset();
  };
  constexpr uint32_t kNoWindow = 0;
  add(DBUS_TYPE_STRING, program);
  // Services with flags expect program, window, reason and flags, in that order; the others expect
  // program and reason.
  if (service.flags != 0) add(DBUS_TYPE_UINT32, kNoWindow);
  add(DBUS_TYPE_STRING, reason);
  if (service.flags != 0) add(DBUS_TYPE_UINT32, service.flags);
  return call;
}

// The library's own blocking calls wait without limit for a bus that does not greet back.
bool IsGranted(DBusConnection& bus, const Message& call, Clock::time_point deadline) {
  dbus_uint32_t serial = 0;
  if (!call || !dbus_connection_send(&bus, call.get(), &serial)) return false;
  while (true) {
    // Messages already read are used up before waiting for more. Those with another serial, such
    // as signals, are thrown away, and an error reply counts as a refusal.
    while (const Message answer{dbus_connection_pop_message(&bus), dbus_message_unref}) {
      if (dbus_message_get_reply_serial(answer.get()) != serial) continue;
      return dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
    }
    // Rounded up, so that the last 0.4 ms still waits as 1 ms instead of ending early as 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || !dbus_connection_read_write(&bus, static_cast<int>(left))) return false;
  }
}

}  // namespace

Inhibitor::Inhibitor(Kind kind, const char* program, const char* reason)
    : bus_(ConnectToLocalBus()) {
  if (!bus_) return;
  const Clock::time_point deadline = Clock::now() + kPatience;
  const Message hello = NewCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
  // Hello has to be the first message, as the bus accepts no other call before it.
  if (!IsGranted(*bus_, hello, deadline)) return;
  for (const Service& service : kServices) {
    if (service.kind == kind && IsGranted(*bus_, NewRequest(service, program, reason), deadline)) {
      return;
    }
  }
}

void Inhibitor::HangUp::operator()(DBusConnection* bus) const {
  // libdbus requires a private connection to be closed before its last reference is released.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

}  // namespace os
