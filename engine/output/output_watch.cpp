/*
 * Polls on the calling thread until the graph leaves the Running state, letting the caller cancel
 * between polls.
 */
#include "engine/output/output_watch.h"

#include <chrono>
#include <thread>

namespace engine {

std::optional<GraphState> WatchOutput(COutputGraphBuilder& builder,
                                      const std::function<bool()>& report) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kNap{50};
  constexpr std::chrono::milliseconds kReportInterval{100};

  auto deadline = Clock::now() + kReportInterval;
  GraphState state;
  while ((state = builder.Poll()) == GraphState::Running) {
    std::this_thread::sleep_for(kNap);
    if (Clock::now() <= deadline) continue;
    // The graph is still running here; ending it is up to the caller.
    if (!report()) return std::nullopt;
    // Counted from the end of the report, so slow reports do not pile up.
    deadline = Clock::now() + kReportInterval;
  }
  return state;
}

}  // namespace engine
