#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "platform/media/graph/graph_events.h"
#include "platform/media/graph/media_type.h"

namespace media {

class Pin {
 public:
  explicit Pin(std::string_view name) : name_(name) {}
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;
  virtual ~Pin() = default;

  std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

class InputPin : public Pin {
 public:
  using Pin::Pin;

  // Fails for a type that the filter cannot work with.
  virtual HRESULT Accept(const MediaType& type) = 0;

  // Waits while the filter is behind. S_FALSE when it takes no more.
  virtual HRESULT Receive(MediaSample sample) = 0;

  // Always follows the last sample, however the stream ended.
  virtual void EndOfStream() = 0;
};

class OutputPin : public Pin {
 public:
  using Pin::Pin;

  virtual HRESULT ConnectTo(InputPin& peer) = 0;
};

// A station of the graph. It runs once.
class Filter {
 public:
  virtual ~Filter() = default;

  virtual std::span<Pin* const> pins() const = 0;
  virtual HRESULT Run(GraphEvents& events) = 0;

  // Returns when the filter's threads have ended. It may be called at any time, also twice.
  virtual void Stop() = 0;
};

// Does a streaming thread's work and turns its failure, thrown or returned, into an abort.
template <class Work>
HRESULT AbortOnFailure(GraphEvents& events, const Work& work) {
  HRESULT result;
  try {
    result = work();
  } catch (const std::exception&) {
    result = E_FAIL;
  }
  if (Failed(result)) events.Post({EventCode::ErrorAbort, result});
  return result;
}

}  // namespace media
