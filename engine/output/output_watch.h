#pragma once

#include <functional>
#include <optional>

#include "engine/output/output_graph_builder.h"

namespace engine {

// Waits for a running graph to end, looking every 50 ms and calling `report` about every 100 ms.
// Gives how it ended, or nothing when `report` answered false.
std::optional<GraphState> WatchOutput(COutputGraphBuilder& builder,
                                      const std::function<bool()>& report);

}  // namespace engine
