#include <cstdlib>

#include "engine/story/project_file.h"
#include "engine/story/time_model.h"

// Whatever opens can be placed in time, and is saved in a form that opens again with every item.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto tracks = engine::ReadProjectFile({data, size});
  if (!tracks) return 0;

  // Whatever the record said, the points lie inside the clip, and a clip that has any length keeps
  // some of it: the frame at its in point when its points held none.
  for (const auto& clips : tracks->clips) {
    for (const auto& clip : clips) {
      const media::Time length = clip->GetLength();
      const media::Time in = clip->GetInPoint();
      const media::Time out = clip->GetOutPoint();
      if (in < 0 || (length > 0 && in >= length) || out > length) std::abort();
      if (length > 0 && out <= in) std::abort();
    }
  }

  std::vector<engine::ClipSpan> spans;
  for (const auto& clip : tracks->clips[0]) {
    spans.push_back({clip->GetSpan(), clip->GetTransitionLength()});
  }
  for (const engine::ClipPlace& place : engine::PlaceClips(spans)) {
    if (place.start < 0 || place.end - place.transition < place.start) std::abort();
  }

  const auto again = engine::ReadProjectFile(engine::WriteProjectFile(*tracks));
  if (!again || again->titles.size() != tracks->titles.size()) std::abort();
  for (size_t track = 0; track < tracks->clips.size(); ++track) {
    if (again->clips[track].size() != tracks->clips[track].size()) std::abort();
  }
  return 0;
}
