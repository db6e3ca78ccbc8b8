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
  if (bytes.size() != sizeof(Block)) return std::nullopt;
  return os::RecordReader(os::AsBytes({bytes.constData(), sizeof(Block)})).Read<Block>();
}

}  // namespace

std::optional<DragItemBlock> DragItemBlock::ForFile(const std::string& path, int32_t program_id) {
  DragItemBlock block{.program_id = program_id};
  if (!os::StoreInField(path, block.stored_path)) return std::nullopt;
  return block;
}

std::string DragItemBlock::Path() const {
  return os::FromStoredText({stored_path, strnlen(stored_path, sizeof stored_path)});
}

QString FormatName(DragFormat format) {
  return QString::fromStdString(LoadString(static_cast<StringId>(format)));
}

QByteArray ToDragBytes(const DragItemBlock& block) { return ToBytes(block); }

QByteArray ToStoryListBytes(int32_t clip) { return ToBytes(clip); }

bool IsDataAvailable(const QMimeData& data, DragFormat format) {
  return data.hasFormat(FormatName(format));
}

std::optional<DragItemBlock> TakeDragItem(const QMimeData& data, DragFormat format) {
  const auto block = Take<DragItemBlock>(data, format);
  return block && std::ranges::count(block->stored_path, '\0') > 0 ? block : std::nullopt;
}

std::optional<int> TakeStoryListClip(const QMimeData& data) {
  const auto clip = Take<int32_t>(data, DragFormat::StoryList);
  return clip >= 0 ? clip : std::nullopt;
}

}  // namespace editor
