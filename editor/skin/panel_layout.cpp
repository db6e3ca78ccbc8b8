/*
 * Reads a panel's backgrounds and buttons from tagged chunks and fits their rectangles to a
 * window's size. ReadPanelLayout walks the chunks, and ReadRecords fills a list from each known
 * one through ReadBackground or ReadButton. AnchorRect is separate and works on any rectangle in
 * the design space.
 */
#include "editor/skin/panel_layout.h"

#include "platform/os/text.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr uint32_t kBackgroundTag = 0x43424452;  // "RDBC"
constexpr uint32_t kButtonTag = 0x4357424E;      // "NBWC"
constexpr size_t kUnusedWord = sizeof(uint32_t);
constexpr QRect kDesignSpace(0, 0, 800, 600);

LayoutBackgroundRecord ReadBackground(os::RecordReader& reader) {
  LayoutBackgroundRecord record;
  reader.Skip(2 * kUnusedWord);
  record.rect = ui::ToQRect(reader.Read<os::Rect>());
  reader.Skip(kUnusedWord);
  record.flags = reader.Read<uint32_t>();
  record.bitmap = reader.Read<SkinBitmap>();
  return record;
}

// Fields are read in stored order, so each Read and Skip must stay in place. The record's length
// varies with its tip, which has its size in one byte before it.
LayoutButtonRecord ReadButton(os::RecordReader& reader) {
  LayoutButtonRecord record;
  record.id = reader.Read<int32_t>();
  record.style = reader.Read<uint32_t>();
  record.rect = ui::ToQRect(reader.Read<os::Rect>());
  reader.Skip(kUnusedWord);
  record.flags = reader.Read<uint32_t>();
  record.bitmaps = reader.Read<ButtonBitmaps>();
  const auto tip_size = reader.Read<uint8_t>();
  record.tool_tip = os::FromStoredText(os::AsText(reader.ReadBytes(tip_size)));
  reader.Skip(1);  // The tip's terminator.
  return record;
}

template <class Record>
void ReadRecords(os::ByteView chunk, Record (*read)(os::RecordReader&),
                 std::vector<Record>& records) {
  os::RecordReader reader(chunk);
  for (auto count = reader.Read<uint32_t>(); count > 0; --count) {
    Record record = read(reader);
    // A record cut short is dropped and the earlier ones are kept. This also ends the loop early
    // when the stored count is larger than the chunk can hold.
    if (reader.failed()) return;
    records.push_back(std::move(record));
  }
}

}  // namespace

PanelLayout ReadPanelLayout(os::ByteView bytes) {
  PanelLayout layout;
  os::RecordReader reader(bytes);
  auto count = reader.Read<uint32_t>();
  reader.Skip(kUnusedWord);
  for (; count > 0 && !reader.failed(); --count) {
    const auto tag = reader.Read<uint32_t>();
    // The size precedes the bytes. Each chunk gets a reader of its own, so bytes left over in it
    // do not shift the next chunk.
    const os::ByteView chunk = reader.ReadBytes(reader.Read<uint32_t>());
    if (tag == kBackgroundTag) ReadRecords(chunk, ReadBackground, layout.backgrounds);
    if (tag == kButtonTag) ReadRecords(chunk, ReadButton, layout.buttons);
  }
  return layout;
}

QRect AnchorRect(uint32_t flags, QRect rect, const QRect& client, QRect design) {
  if (design.isEmpty()) design = kDesignSpace;
  // How far the real corner lies beyond the designed one: a client of 1000 by 700 at the origin
  // gives (200, 100). A rectangle bound right then moves by 200; bound left as well, it keeps its
  // left edge and grows 200 wider.
  const QPoint growth = client.bottomRight() - design.bottomRight();
  if (flags & kAnchorBottom) rect.adjust(0, flags & kAnchorTop ? 0 : growth.y(), 0, growth.y());
  if (flags & kAnchorRight) {
    rect.adjust(flags & kAnchorLeft ? 0 : growth.x(), 0, growth.x(), 0);
  } else if (flags & kAnchorCentre) {
    // Centring keeps the width and applies only without kAnchorRight: 200 wide in a client of 1000
    // starts at 400.
    rect.moveLeft(client.x() + (client.width() - rect.width()) / 2);
  }
  return rect;
}

}  // namespace editor
