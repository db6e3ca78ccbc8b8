#pragma once

#include <chrono>
#include <string_view>

#include "platform/os/descriptor.h"

// Objects through which the programs of one user find each other by name. Each exists only while a
// running program holds it, so a crash leaves nothing stuck.
namespace os {

// Tells whether another holder of the same name was there first.
class NamedMutex {
 public:
  explicit NamedMutex(std::string_view name);

  bool already_existed() const { return already_existed_; }

 private:
  Descriptor file_;
  bool already_existed_ = false;
};

// An auto-reset event, not signalled at first; constructing one creates or opens it.
class NamedEvent {
 public:
  explicit NamedEvent(std::string_view name);

  // True when the event is or becomes signalled in time, which resets it.
  bool Wait(std::chrono::milliseconds timeout);

  // Readable while the event is signalled, for an event loop to watch; -1 when creation failed.
  int descriptor() const { return pipe_.get(); }

 private:
  Descriptor pipe_;
};

// Sets the event of that name. False, and nothing happens, when nobody holds one.
bool SignalNamedEvent(std::string_view name);

}  // namespace os
