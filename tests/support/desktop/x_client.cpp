/*
 * Speaks to the X server directly through xcb. Ping and TakeAnswer belong together: the
 * constructor subscribes to the root window, where answers arrive, Ping sends a request, and
 * TakeAnswer is polled until the answer is in the queue. The other methods read the window
 * manager's list and change the keyboard mapping.
 */
#include "tests/support/desktop/x_client.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace test {
namespace {

// xcb allocates replies and events with malloc and leaves freeing them to the caller. A null
// pointer is fine here.
template <class T>
std::unique_ptr<T, void (*)(void*)> Owned(T* reply) {
  return {reply, std::free};
}

}  // namespace

XClient::XClient(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr), xcb_disconnect) {
  // xcb_connect returns an object even on failure, so the error has to be asked for.
  if (xcb_connection_has_error(connection_.get())) throw std::runtime_error("no " + display);
  // Answers to pings are sent to the root window.
  const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  // Only queued here. Requests keep their order, so it still takes effect before the first ping.
  xcb_change_window_attributes(connection_.get(), Root(), XCB_CW_EVENT_MASK, &events);
}

void XClient::Ping(uint32_t window) const {
  xcb_client_message_event_t ping{};
  ping.response_type = XCB_CLIENT_MESSAGE;
  ping.format = 32;
  ping.window = window;
  ping.type = Atom("WM_PROTOCOLS");
  ping.data.data32[0] = Atom("_NET_WM_PING");
  ping.data.data32[2] = window;
  // An event mask of 0 sends the event to the client that created the window.
  xcb_send_event(connection_.get(), false, window, 0, reinterpret_cast<const char*>(&ping));
  xcb_flush(connection_.get());
}

bool XClient::TakeAnswer() const {
  // The server sets this bit on events that a client sent, so 33 for a client message arrives as
  // 161.
  constexpr uint8_t kSentByClient = 0x80;
  // Never blocks. Other events are dropped on the way, and answers behind the first stay queued
  // for the next call.
  while (const auto event = Owned(xcb_poll_for_event(connection_.get()))) {
    if (event->response_type != (XCB_CLIENT_MESSAGE | kSentByClient)) continue;
    const auto& message = *reinterpret_cast<xcb_client_message_event_t*>(event.get());
    if (message.data.data32[0] == Atom("_NET_WM_PING")) return true;
  }
  return false;
}

bool XClient::IsManaged(uint32_t window) const {
  // Counted in units of 32 bits, one to a window id.
  constexpr uint32_t kMostWindows = 1024;
  const xcb_get_property_cookie_t request = xcb_get_property(
      connection_.get(), false, Root(), Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, kMostWindows);
  const auto list = Owned(xcb_get_property_reply(connection_.get(), request, nullptr));
  if (!list) return false;
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
  return std::count(windows, windows + list->value_len, window) != 0;
}

void XClient::AddKeys(std::u32string_view characters) const {
  // Characters take consecutive keycodes from here, so three use 210 to 212, and a second call
  // replaces the first one's keys. Keycodes end at 255, which leaves room for 46.
  constexpr xcb_keycode_t kFirstMediaKey = 210;
  // Added to a code point it gives the key symbol: U+0416 becomes 0x01000416.
  constexpr xcb_keysym_t kUnicodeSymbols = 0x0100'0000;
  std::vector<xcb_keysym_t> symbols;
  for (const char32_t character : characters) symbols.push_back(kUnicodeSymbols | character);
  const xcb_void_cookie_t request = xcb_change_keyboard_mapping_checked(
      connection_.get(), static_cast<uint8_t>(symbols.size()), kFirstMediaKey, 1, symbols.data());
  if (Owned(xcb_request_check(connection_.get(), request))) throw std::runtime_error("no keys");
}

// Creates the atom if the name is new, so a missing reply means trouble with the connection. Each
// call is a round trip to the server.
uint32_t XClient::Atom(std::string_view name) const {
  const xcb_intern_atom_cookie_t request =
      xcb_intern_atom(connection_.get(), false, static_cast<uint16_t>(name.size()), name.data());
  const auto reply = Owned(xcb_intern_atom_reply(connection_.get(), request, nullptr));
  if (!reply) throw std::runtime_error("the display is gone");
  return reply->atom;
}

uint32_t XClient::Root() const {
  return xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
}

}  // namespace test
