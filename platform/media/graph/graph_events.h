#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/os/hresult.h"

namespace media {

enum class EventCode { Complete, ErrorAbort };

struct GraphEvent {
  EventCode code;
  HRESULT error = S_OK;  // A failure to write carries the system error number in its low 16 bits.
};

// How a run ended. Any thread may post; only the first event counts, as later ones follow from it.
class GraphEvents {
 public:
  void Post(GraphEvent event) {
    const std::scoped_lock lock(mutex_);
    if (!first_) first_ = event;
    posted_.notify_all();
  }

  std::optional<GraphEvent> Wait(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, longest, [&] { return first_.has_value(); });
    return first_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::optional<GraphEvent> first_;
};

}  // namespace media
