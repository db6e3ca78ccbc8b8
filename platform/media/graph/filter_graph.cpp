#include "platform/media/graph/filter_graph.h"

namespace media {

HRESULT FilterGraph::Connect(Pin* output, Pin* input) {
  auto* const from = dynamic_cast<OutputPin*>(output);
  auto* const to = dynamic_cast<InputPin*>(input);
  return from && to ? from->ConnectTo(*to) : E_INVALIDARG;
}

HRESULT FilterGraph::Run() {
  for (auto filter = filters_.rbegin(); filter != filters_.rend(); ++filter) {
    if (const HRESULT result = (*filter)->Run(events_); Failed(result)) return result;
  }
  return S_OK;
}

void FilterGraph::Stop() {
  for (const auto& filter : filters_) filter->Stop();
}

}  // namespace media
