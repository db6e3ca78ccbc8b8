#pragma once

#include <string>
#include <vector>

#include "engine/story/story_project.h"

// Project files put together byte by byte, without the code that writes them.
namespace test {

std::string Int32(int64_t value);
std::string Int64(int64_t value);

// Texts are given as the bytes that the file holds.
struct StoredClip {
  std::string path;
  media::Time in = 0;
  media::Time out = 10 * media::kSecond;
  media::Time transition = 0;
  media::Time start = 0;
  media::Time length = 100 * media::kSecond;
  std::string name = "clip";
  std::string title_picture{};
  media::Time title_picture_duration = 0;
  std::string thumbnail{};
  bool recording = false;

  // The effect is 0x80010007; the current layout adds fades of 11 and 22 and a level of 150. The
  // modification time is the file's.
  std::string Record(uint32_t version = 0x20000) const;
};

std::string TitleRecord(media::Time start, media::Time length, const std::string& text = "",
                        const std::string& attributes = std::string(172, '\0'));

using Section = std::vector<std::string>;
std::string ProjectBytes(uint32_t version, const std::vector<Section>& sections);

engine::ProjectResult OpenBytes(engine::CStoryProject& story, const std::string& bytes);

// A file that exists, which is all that a stored clip needs to be present.
std::string PresentFile(const std::string& name = "present.avi");

}  // namespace test
