#pragma once

#include <memory>
#include <vector>

#include "platform/media/graph/filter.h"

namespace media {

// Owns the filters of one output and runs them, once. One thread calls it.
class FilterGraph {
 public:
  ~FilterGraph() { Stop(); }

  // Sources come before the filters that they feed.
  void AddFilter(std::unique_ptr<Filter> filter) { filters_.push_back(std::move(filter)); }
  static HRESULT Connect(Pin* output, Pin* input);

  HRESULT Run();

  // Ends the sources and lets what they have delivered reach the file, which is then complete.
  void Stop();

  std::optional<GraphEvent> GetEvent(std::chrono::milliseconds wait) { return events_.Wait(wait); }

 private:
  GraphEvents events_;
  std::vector<std::unique_ptr<Filter>> filters_;
};

}  // namespace media
