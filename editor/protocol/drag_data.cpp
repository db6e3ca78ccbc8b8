/*
 * Turns dragged items and clip indexes into raw MIME bytes, and checks such bytes again when a
 * window takes them. The sending side copies a record's memory as it stands; the receiving side
 * reads it back only when the size is exact. Both sides reach the MIME type through FormatName, so
 * they agree on it as long as they use the same DragFormat.
 */
#include "editor/protocol/drag_data.h"

#include <QMimeData>
#include <algorithm>
#include <cstring>

#include "editor/protocol/string_table.h"
#include "platform/os/record.h"
#include "platform/os/text.h"

namespace editor {
namespace {

template <class Block>
QByteArray ToBytes(const Block& block) {
  return {reinterpret_cast<const char*>(&block), sizeof block};
}

template <class Block>
std::optional<Block> Take(const QMimeData& data, DragFormat format) {
  const QByteArray bytes = data.data(FormatName(format));
  // An absent format yields an empty array, so this one test refuses it along with blocks of the
  // wrong size.
  if (bytes.size() != sizeof(Block)) return std::nullopt;
  return os::RecordReader(os::AsBytes({bytes.constData(), sizeof(Block)})).Read<Block>();
}

// A path is taken byte for byte, as a file's name may be in any encoding, but only whole: one
// with a zero byte inside would name another file.
std::optional<std::string> TakeFullPath(const QMimeData& data) {
  const std::string path = data.data(FullPathFormatName()).toStdString();
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

}  // namespace

std::optional<DragItemBlock> DragItemBlock::ForFile(const std::string& path, int32_t program_id) {
  DragItemBlock block;
  block.program_id = program_id;
  if (!os::StoreInField(path, block.stored_path)) return std::nullopt;
  return block;
}

std::string DragItemBlock::Path() const {
  if (!full_path.empty()) return full_path;
  return os::FromStoredText({stored_path, strnlen(stored_path, sizeof stored_path)});
}

QString FullPathFormatName() { return "application/x-vendaro-full-path"; }

QString FormatName(DragFormat format) {
  return QString::fromStdString(LoadString(static_cast<StringId>(format)));
}

// A DragItemBlock passed here binds as its base, so only the 280 bytes are copied and its
// std::string stays out.
QByteArray ToDragBytes(const DragItemFields& fields) { return ToBytes(fields); }

QByteArray ToStoryListBytes(int32_t clip) { return ToBytes(clip); }

bool IsDataAvailable(const QMimeData& data, DragFormat format) {
  return data.hasFormat(FormatName(format));
}

std::optional<DragItemBlock> TakeDragItem(const QMimeData& data, DragFormat format) {
  const auto fields = Take<DragItemFields>(data, format);
  if (!fields || std::ranges::count(fields->stored_path, '\0') == 0) return std::nullopt;
  return DragItemBlock{*fields, TakeFullPath(data).value_or("")};
}

std::optional<int> TakeStoryListClip(const QMimeData& data) {
  const auto clip = Take<int32_t>(data, DragFormat::StoryList);
  // An empty optional compares below 0, so a failed Take and a negative index both end as nothing.
  return clip >= 0 ? clip : std::nullopt;
}

}  // namespace editor
