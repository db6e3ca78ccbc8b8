#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace test {

// The test's own connection to an X display, for what xdotool cannot do.
class XClient {
 public:
  explicit XClient(const std::string& display);

  // The window's program answers from its event loop.
  void Ping(uint32_t window) const;
  bool TakeAnswer() const;

  // Whether the window manager lists the window.
  bool IsManaged(uint32_t window) const;

  // xdotool borrows a key for a character that has none, but may take it back before a busy
  // program has looked it up. These keys stay.
  void AddKeys(std::u32string_view characters) const;

 private:
  uint32_t Atom(std::string_view name) const;
  uint32_t Root() const;

  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
};

}  // namespace test
