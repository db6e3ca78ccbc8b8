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

// The 280 bytes of an item, byte for byte as they travel.
struct DragItemFields {
  char stored_path[260] = {};
  int32_t program_id = 0;
  uint32_t effect_code = 0;
  int32_t reserved = 0;
  media::Time drop_time = 0;  // Written by the timeline, for the audio tracks.
};
static_assert(sizeof(DragItemFields) == 280);

// An item as a window takes it from a drag: the fields, and the whole path of a file whose path
// does not fit them. Such a path travels beside the fields under FullPathFormatName, and the
// fields' own path is then empty.
struct DragItemBlock : DragItemFields {
  // Nothing when the path does not fit the fields.
  static std::optional<DragItemBlock> ForFile(const std::string& path, int32_t program_id = 0);

  std::string Path() const;

  std::string full_path;
};

// The MIME type of the path that travels beside the fields, as the bytes of the file's name (UTF-8
// where the name is text). Where it is offered, it wins.
QString FullPathFormatName();

// The format's MIME type.
QString FormatName(DragFormat format);

QByteArray ToDragBytes(const DragItemFields& fields);
QByteArray ToStoryListBytes(int32_t clip);

bool IsDataAvailable(const QMimeData& data, DragFormat format);

// The receiver's own copy, with the path offered beside the fields when there is one. Nothing when
// the format is absent, the block has the wrong size or its path has no terminator.
std::optional<DragItemBlock> TakeDragItem(const QMimeData& data, DragFormat format);
std::optional<int> TakeStoryListClip(const QMimeData& data);

}  // namespace editor
