// The drivers that run the engine without a window, as a user runs them from a shell.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/story/story_project.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string Driver(const std::string& name) {
  return Quoted(std::string(BENCH_FOLDER) + "/" + name);
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// In blocks of 512 bytes, as the shell counts them: none at all, and room for part of the project.
class SizeLimit : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(MakeStory, SizeLimit, testing::Values(0, 64));

TEST_P(SizeLimit, FailsTheSaveAndLeavesTheEarlierProjectAlone) {
  const std::string project = TempPath("folder/story.vdo");
  fs::create_directories(TempPath("folder"));
  const std::string make = Driver("make_story") + " ";
  ASSERT_EQ(RunCommand(make + Quoted(NumberedClip({})) + " " + Quoted(project)).exit_code, 0);
  const Bytes earlier = ReadBytes(project);

  const std::string other = NumberedClip({.first_number = 100});
  const CommandResult result = RunCommand("ulimit -f " + std::to_string(GetParam()) + "; exec " +
                                          make + Quoted(other) + " " + Quoted(project));
  EXPECT_EQ(result.exit_code, 2) << result.err;
  EXPECT_EQ(ReadBytes(project), earlier);
  EXPECT_THAT(NamesIn(TempPath("folder")), testing::ElementsAre("story.vdo"));
}

// In a project of this one clip: after the magic, the version, the count and the record's size,
// the clip's path, its name and the second of its file's change.
void StoreTrim(Bytes& project, const engine::CMediaClip& clip, media::Time in, media::Time out) {
  const size_t at = 4 + 4 + 4 + 4 + clip.GetPath().size() + 1 + clip.GetName().size() + 1 + 4;
  for (int byte = 0; byte < 8; ++byte) {
    project[at + byte] = static_cast<uint8_t>(in >> (8 * byte));
    project[at + 8 + byte] = static_cast<uint8_t>(out >> (8 * byte));
  }
}

TEST(RenderStory, RendersNoFrameThatAClipDoesNotHave) {
  constexpr media::Time kFrame = media::kFramePeriod;
  const std::string clip = WriteBytes(TempPath("clip"), ReadBytes(NumberedClip({})));
  engine::CStoryProject story;
  int index = 0;
  ASSERT_EQ(story.InsertClip(clip, 0, index, engine::Track::Video), engine::InsertResult::Ok);
  ASSERT_EQ(story.Save(TempPath("story.vdo")), engine::ProjectResult::Ok);
  Bytes project = ReadBytes(TempPath("story.vdo"));

  for (const auto& [in, out] :
       {std::pair{-90 * kFrame, 150 * kFrame}, {90 * kFrame, 200 * kFrame}}) {
    StoreTrim(project, *story.GetClip(0), in, out);
    WriteBytes(TempPath("story.vdo"), project);
    const std::string movie = TempPath("movie.avi");
    const CommandResult result = RunCommand(
        Driver("render_story") + " " + Quoted(TempPath("story.vdo")) + " " + Quoted(movie) + " 1");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(JudgeFrameNumbers(movie), Counting(60)) << in << " " << out;
  }
}

}  // namespace
}  // namespace test
