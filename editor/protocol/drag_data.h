#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/media/media_time.h"

class QMimeData;

// What a drag carries. It may come from another program, so it is checked when it is taken.
namespace editor {

// The numbers are those of the formats' names in the string table.
enum class DragFormat {
  Movie = 1,     // DragItemBlock: path.
  TitlePicture,  // DragItemBlock: path.
  TvRecording,   // DragItemBlock: path and program id.
  Effect,        // DragItemBlock: effect code.
  StoryList,     // The index of a video clip.
};

// Byte for byte as it travels.
struct DragItemBlock {
  // Nothing when the path does not fit.
  static std::optional<DragItemBlock> ForFile(const std::string& path, int32_t program_id = 0);

  std::string Path() const;

  char stored_path[260] = {};
  int32_t program_id = 0;
  uint32_t effect_code = 0;
  int32_t reserved = 0;
  media::Time drop_time = 0;  // Written by the timeline, for the audio tracks.
};
static_assert(sizeof(DragItemBlock) == 280);

// The format's MIME type.
QString FormatName(DragFormat format);

QByteArray ToDragBytes(const DragItemBlock& block);
QByteArray ToStoryListBytes(int32_t clip);

bool IsDataAvailable(const QMimeData& data, DragFormat format);

// The receiver's own copy. Nothing when the format is absent, the block has the wrong size or its
// path has no terminator.
std::optional<DragItemBlock> TakeDragItem(const QMimeData& data, DragFormat format);
std::optional<int> TakeStoryListClip(const QMimeData& data);

}  // namespace editor
