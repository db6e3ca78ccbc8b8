#include "platform/media/stream/file_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/clips/clips.h"

namespace media {
namespace {

// All the bytes that this process has read so far, from any file.
int64_t BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  int64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

// An ASF header tells one length for all its streams, the longest one's. The video's own end is
// looked for only over the file's last seconds, so that a file whose sound runs on long after its
// pictures is not read through; past them the video's length is not told.
TEST(FileSummary, LooksForTheEndOfAnAsfFilesVideoOnlyInItsLastSeconds) {
  constexpr Time kVideo = 60 * kFramePeriod;  // Two seconds.
  const struct {
    int sound_after_video;  // Seconds.
    Time video_duration;
  } kCases[] = {{0, kVideo}, {3, kVideo}, {6, kVideo}, {120, 0}};
  for (const auto& [sound_after_video, video_duration] : kCases) {
    const std::string file = test::MadeByFfmpeg(
        "sound after " + std::to_string(sound_after_video) + " s.wmv",
        "-f lavfi -i testsrc=s=320x240:r=30000/1001:d=2 -f lavfi -i sine=d=" +
            std::to_string(2 + sound_after_video) + " -c:v wmv2 -b:v 800k -c:a wmav2 -b:a 128k");
    const int64_t size = static_cast<int64_t>(std::filesystem::file_size(file));

    const int64_t before = BytesReadSoFar();
    const std::optional<FileSummary> summary = SummariseFile(file);
    const int64_t read = BytesReadSoFar() - before;

    ASSERT_TRUE(summary) << file;
    EXPECT_TRUE(summary->has_sound) << file;
    EXPECT_NEAR(summary->video_duration, video_duration, kFramePeriod / 2) << file;
    if (video_duration == 0) {
      EXPECT_LT(read, size / 4) << file;
    }
  }
}

}  // namespace
}  // namespace media
