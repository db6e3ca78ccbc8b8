/*
 * Turns the tracks of a story into the bytes of a project file and back. Writing knows only the
 * newest layout, while reading accepts three versions and picks the loader by the number behind
 * the magic. Each direction has one section template that is handed the item's own record methods,
 * so clips and titles share the framing of count, size and record. The sections must come in the
 * same order in WriteProjectFile and LoadVersion2.
 */
#include "engine/story/project_file.h"

#include <functional>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x76646F20;  // " odv"
constexpr uint32_t kVersion1 = 0x10000;
constexpr uint32_t kVersion1WithRecordings = 0x10001;
constexpr uint32_t kVersion2 = 0x20000;

template <class Item>
void WriteSection(os::RecordWriter& file, const std::vector<std::unique_ptr<Item>>& items,
                  size_t (Item::*size_of)() const, void (Item::*write)(os::RecordWriter&) const) {
  file.Write<uint32_t>(items.size());
  for (const auto& item : items) {
    const size_t size = std::invoke(size_of, item);
    file.Write<uint32_t>(size);
    // An item may write less than the size it announced; zeros fill the rest, so the next record
    // begins where the reader looks for it. It must not write more, as the difference is unsigned.
    const size_t end = file.size() + size;
    std::invoke(write, item, file);
    file.WriteZeros(end - file.size());
  }
}

// A count or a size that the file cannot satisfy fails the reader.
template <class Item, class Read, class... Options>
void ReadSection(os::RecordReader& file, std::vector<std::unique_ptr<Item>>& items, Read read,
                 Options... options) {
  for (auto count = file.Read<uint32_t>(); count > 0; --count) {
    const os::ByteView record = file.ReadBytes(file.Read<uint32_t>());
    // Tested for each record, so a huge count in a short file ends at the first record that is
    // missing.
    if (file.failed()) return;
    auto item = std::make_unique<Item>();
    // The reader is already past the whole record here, so a refused item does not disturb the
    // ones behind it.
    if (std::invoke(read, item, record, options...)) items.push_back(std::move(item));
  }
}

StoryTracks LoadVersion1(os::RecordReader& file, uint32_t version) {
  StoryTracks tracks;
  ReadSection(file, tracks.clips[0], &CMediaClip::ReadRecordV1, version == kVersion1WithRecordings);
  return tracks;
}

StoryTracks LoadVersion2(os::RecordReader& file) {
  StoryTracks tracks;
  for (size_t track = 0; track < tracks.clips.size(); ++track) {
    ReadSection(file, tracks.clips[track], &CMediaClip::ReadRecordV2, /*audio_only=*/track != 0);
  }
  ReadSection(file, tracks.titles, &CStoryTitle::Unpack);
  return tracks;
}

}  // namespace

os::Bytes WriteProjectFile(const StoryTracks& tracks) {
  os::RecordWriter file;
  file.Write<uint32_t>(kMagic);
  file.Write<uint32_t>(kVersion2);
  for (const ClipList& clips : tracks.clips) {
    WriteSection(file, clips, &CMediaClip::RecordSize, &CMediaClip::WriteRecord);
  }
  WriteSection(file, tracks.titles, &CStoryTitle::GetPackedSize, &CStoryTitle::Pack);
  return file.bytes();
}

std::optional<StoryTracks> ReadProjectFile(os::ByteView file) {
  os::RecordReader reader(file);
  if (reader.Read<uint32_t>() != kMagic) return {};
  const auto version = reader.Read<uint32_t>();
  if (version != kVersion1 && version != kVersion1WithRecordings && version != kVersion2) return {};
  StoryTracks tracks = version == kVersion2 ? LoadVersion2(reader) : LoadVersion1(reader, version);
  if (reader.failed()) return {};
  return tracks;
}

}  // namespace engine
