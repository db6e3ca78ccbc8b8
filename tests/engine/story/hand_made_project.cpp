/*
 * Packs numbers, texts and records into the bytes of a project file, so that tests can open
 * several versions of the layout. A clip or title gives one record, records form a Section, and
 * ProjectBytes puts a count before each section and a length before each record. OpenBytes writes
 * the result to disk and opens it as a story.
 */
#include "tests/engine/story/hand_made_project.h"

#include "platform/os/file.h"
#include "platform/os/text.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace test {

std::string Int32(int64_t value) { return Int64(value).substr(0, 4); }

std::string Int64(int64_t value) {
  std::string bytes;
  // The lowest byte goes first, and Int32 relies on that when it keeps four: 0x80010007 becomes 07
  // 00 01 80.
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

std::string StoredClip::Record(uint32_t version) const {
  const auto status = os::GetFileStatus(os::FromStoredText(path));
  std::string record = path + '\0' + name + '\0' + Int32(status ? status->modified_seconds : 1234) +
                       Int64(in) + Int64(out) + Int64(length) + Int64(transition) +
                       Int32(0x80010007) + title_picture + '\0' + Int64(title_picture_duration);
  // The fades, start and level are written for version 0x20000 alone, while the recording flag is
  // left out of 0x10000.
  if (version == 0x20000) record += Int64(11) + Int64(22) + Int64(start) + Int32(150);
  record += Int32(std::ssize(thumbnail)) + thumbnail;
  if (version != 0x10000) record += Int32(recording);
  return record + Int64(0);
}

std::string TitleRecord(media::Time start, media::Time length, const std::string& text,
                        const std::string& attributes) {
  return Int64(start) + Int64(length) + Int64(33) + Int64(44) + Int32(5) + Int32(0x30001) + text +
         '\0' + attributes + Int64(0);
}

std::string ProjectBytes(uint32_t version, const std::vector<Section>& sections) {
  std::string bytes = " odv" + Int32(version);
  for (const Section& section : sections) {
    bytes += Int32(std::ssize(section));
    for (const std::string& record : section) bytes += Int32(std::ssize(record)) + record;
  }
  return bytes;
}

engine::ProjectResult OpenBytes(engine::CStoryProject& story, const std::string& bytes) {
  return story.Open(WriteText(TempPath("hand-made.vdo"), bytes));
}

std::string PresentFile(const std::string& name) {
  // An existing file is not rewritten, which keeps the modification time that Record stores.
  const std::string path = TempPath(name);
  return os::FileExists(path) ? path : WriteText(path, "no media");
}

}  // namespace test
