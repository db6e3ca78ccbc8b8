#pragma once

#include <thread>

#include "platform/media/graph/filter.h"
#include "platform/media/graph/source_callback.h"

namespace media {

class ISourceCallbackTarget {
 public:
  virtual ~ISourceCallbackTarget() = default;

  // The callback outlives the graph.
  virtual void SetCallback(ISourceCallback* callback) = 0;
};

// A source with nothing of its own: its pin pulls every sample from a callback, on its own thread.
class DummyInputFilter final : public Filter, public OutputPin, public ISourceCallbackTarget {
 public:
  DummyInputFilter() : OutputPin("OrlinDumyInFilter") {}

  std::span<Pin* const> pins() const override { return pins_; }
  HRESULT Run(GraphEvents& events) override;
  void Stop() override;
  HRESULT ConnectTo(InputPin& peer) override;
  void SetCallback(ISourceCallback* callback) override { callback_ = callback; }

 private:
  HRESULT Stream(const std::stop_token& stop);

  Pin* const pins_[1] = {this};
  ISourceCallback* callback_ = nullptr;
  InputPin* peer_ = nullptr;
  SampleAllocator allocator_;
  std::jthread thread_;
};

}  // namespace media
