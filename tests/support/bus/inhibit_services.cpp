/*
 * Starts a dbus-daemon of its own, takes the given names on it and answers method calls from a
 * background thread, noting each call and each name that goes away. The constructor finishes its
 * use of the connection before the thread starts; from then on Serve alone uses it until the
 * destructor has joined the thread. The threads share the list of events under the mutex.
 */
#include "tests/support/bus/inhibit_services.h"

#include <dbus/dbus.h>

#include <stdexcept>

#include "tests/support/desktop/wait.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

std::string WriteSettings(const std::string& address) {
  return WriteText(TempPath("bus.conf"),
                   "<busconfig><listen>" + address +
                       "</listen><policy context='default'><allow own='*'/>"
                       "<allow send_type='*'/><allow receive_type='*'/></policy></busconfig>");
}

// Arguments must be strings or 32-bit numbers, as whatever is not a string is read as u32. Inhibit
// of interface x.Y with "app" and 1 gives "x.Y.Inhibit app 1".
std::string Describe(DBusMessage* call) {
  std::string text =
      std::string(dbus_message_get_interface(call)) + "." + dbus_message_get_member(call);
  DBusMessageIter argument;
  for (bool more = dbus_message_iter_init(call, &argument); more;
       more = dbus_message_iter_next(&argument)) {
    DBusBasicValue value;
    dbus_message_iter_get_basic(&argument, &value);
    const bool is_text = dbus_message_iter_get_arg_type(&argument) == DBUS_TYPE_STRING;
    text += " " + (is_text ? std::string(value.str) : std::to_string(value.u32));
  }
  return text;
}

void Grant(DBusConnection* bus, DBusMessage* call) {
  constexpr uint32_t kCookie = 7;
  const Message answer(dbus_message_new_method_return(call), dbus_message_unref);
  dbus_message_append_args(answer.get(), DBUS_TYPE_UINT32, &kCookie, DBUS_TYPE_INVALID);
  dbus_connection_send(bus, answer.get(), nullptr);
}

}  // namespace

InhibitServices::InhibitServices(const std::vector<std::string>& names)
    : address_("unix:path=" + TempPath("bus")),
      daemon_({"dbus-daemon", "--nofork", "--config-file=" + WriteSettings(address_)}) {
  // The daemon needs time to open its socket, so connecting is tried again until it succeeds.
  WaitUntil([this] {
    bus_ = dbus_connection_open_private(address_.c_str(), nullptr);
    return bus_ != nullptr;
  });
  if (!bus_ || !dbus_bus_register(bus_, nullptr)) throw std::runtime_error("No message bus");
  // arg2 is the new owner, empty when a name goes away.
  dbus_bus_add_match(bus_, "type='signal',member='NameOwnerChanged',arg2=''", nullptr);
  for (const std::string& name : names) dbus_bus_request_name(bus_, name.c_str(), 0, nullptr);
  // Set only after the names are requested, so that clients who read it find the services in
  // place.
  setenv(kAddressVariable, address_.c_str(), 1);
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

InhibitServices::~InhibitServices() {
  // Assigning an empty jthread requests a stop and joins, which must come before the connection is
  // closed under Serve.
  thread_ = {};
  setenv(kAddressVariable, "disabled:", 1);
  dbus_connection_close(bus_);
  dbus_connection_unref(bus_);
}

std::vector<std::string> InhibitServices::Events(size_t count) {
  std::vector<std::string> events;
  WaitUntil([&] {
    const std::scoped_lock lock(mutex_);
    events = events_;
    return events.size() >= count;
  });
  return events;
}

void InhibitServices::Serve(const std::stop_token& stop) {
  constexpr int kNapMs = 20;
  while (!stop.stop_requested() && dbus_connection_read_write(bus_, kNapMs)) {
    while (const Message message{dbus_connection_pop_message(bus_), dbus_message_unref}) {
      const std::scoped_lock lock(mutex_);
      if (dbus_message_get_type(message.get()) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
        // Stored before the answer goes out, so a caller that has its answer finds its call in
        // Events.
        events_.push_back(Describe(message.get()));
        Grant(bus_, message.get());
      } else if (dbus_message_is_signal(message.get(), DBUS_INTERFACE_DBUS, "NameOwnerChanged")) {
        events_.emplace_back("hung up");
      }
    }
  }
}

}  // namespace test
