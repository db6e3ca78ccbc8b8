// The module that tells the readers and the player what kind of source a file is.

#include "engine/media/source_data.h"
#include "platform/media/stream/file_summary.h"
#include "platform/os/module.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): callers look the export up by this name.
MODULE_EXPORT int16_t _GetSourceDataProperty(const char* path, engine::SourceDataBlock* block) try {
  if (!path || !block) return 1;
  const std::optional<media::FileSummary> summary = media::SummariseFile(path);
  if (!summary) return 1;
  *block = {.kind = static_cast<engine::SourceKind>(summary->mpeg_version),
            .width = static_cast<uint16_t>(summary->picture_size.width),
            .height = static_cast<uint16_t>(summary->picture_size.height),
            .has_audio = summary->has_sound};
  return 0;
} catch (const std::exception&) {
  return 1;
}
