// make_story SOURCE PROJECT: saves a story that cuts the source into three clips joined by
// cross-fades. The clips overlap in the source too, so the movie equals the source frame for frame.

#include <csignal>

#include "engine/story/story_project.h"

int main(int argc, char** argv) {
  // As in the editor: a project that meets the size limit is not saved, and the earlier one stays.
  std::signal(SIGXFSZ, SIG_IGN);
  constexpr int kClips = 3;
  constexpr uint32_t kFade = 1;
  constexpr media::Time kOverlap = 60 * media::kFramePeriod;
  if (argc != 3) return 64;
  engine::CStoryProject story;
  for (int i = 0, index = 0; i < kClips; ++i) {
    if (story.InsertClip(argv[1], i, index, engine::Track::Video) != engine::InsertResult::Ok)
      return 1;
    const media::Time part =
        story.FrameToTime(story.TimeToFrame(story.GetClip(i)->GetLength()) / kClips + 1);
    story.SetItemTrim(i, i * part, (i + 1) * part + kOverlap, engine::Track::Video);
    story.SetTransition(i, kFade, kOverlap);
  }
  return static_cast<int>(story.Save(argv[2]));
}
