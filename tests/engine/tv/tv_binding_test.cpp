/*
 * Checks the binding to the TV library: what its calls return when it cannot be used, how a
 * recording is read and how a program is found by file name. The binding is shared by the whole
 * process, so a test that binds something has to undo it.
 */
#include "engine/tv/tv_binding.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/tv_library/tv_library.h"

namespace engine {
namespace {

void ExpectUnavailable() {
  // A failed search must leave the caller's id alone, which this value shows.
  int32_t id = 77;
  EXPECT_EQ(TvCountProgram(), -1);
  EXPECT_EQ(TvRetrieveProgram({&id, 1}), -1);
  EXPECT_FALSE(TvReadRecording(1));
  EXPECT_FALSE(TvFindProgramByFile("/tv/a.mpg", id));
  EXPECT_EQ(id, 77);
}

TEST(TvBinding, IsUnavailableWithoutALibraryAConnectionOrTheExports) {
  ExpectUnavailable();
  TvBind({os::Module::Load("TvTestLibrary.dll"), 0, "/"});
  ExpectUnavailable();
  TvBind({os::Module::Self(), 1, "/"});
  ExpectUnavailable();
  // Clears the binding again for the tests that follow.
  TvBind({});
}

TEST(TvBinding, ReadsARecordingFromInsideTheWorkingFolder) {
  const TvTime start = {2001, 4, 5, 21, 0, 0};
  const test::TvLibrary library(
      {{7, {{"/tv/夜.mpg", 600'000, 2}}, {{"/tv/1.jpg", 1500}}, "報道", "夜のニュース", start, 8}},
      "/usr");
  const auto folder = std::filesystem::current_path();

  const auto recording = TvReadRecording(7);

  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->text_b, "夜のニュース");
  EXPECT_EQ(recording->start, start);
  EXPECT_EQ(recording->channel, 8);
  ASSERT_EQ(recording->files.size(), 1);
  EXPECT_EQ(ReadTvText(recording->files.begin()->path), "/tv/夜.mpg");
  EXPECT_EQ(recording->files.begin()->length_ms, 600'000);
  ASSERT_EQ(recording->items.size(), 1);
  EXPECT_EQ(recording->items.begin()->time_ms, 1500);
  // The library was called from inside its own folder, and the caller's working folder was put
  // back afterwards.
  EXPECT_EQ(library.folder_of_last_call, "/usr");
  EXPECT_EQ(std::filesystem::current_path(), folder);
}

TEST(TvBinding, FindsTheFirstRecordedProgramWithAnEditableFileOfThatName) {
  const test::TvFile file = {"/tv/番組A.mpg"};
  // Programs 1 to 4 are passed over for their type, for being unreadable, for the file's last
  // value and for having no files. Program 5 matches with its second file, before 6 is reached.
  const test::TvLibrary library({{.id = 1, .files = {file}, .type = 2},
                                 {.id = 2, .files = {file}, .readable = false},
                                 {.id = 3, .files = {{file.path, 0, 3}}},
                                 {.id = 4},
                                 {.id = 5, .files = {{"/tv/other.mpg"}, file}},
                                 {.id = 6, .files = {file}}});
  int32_t id = 0;
  // Letter case does not count here.
  EXPECT_TRUE(TvFindProgramByFile("/TV/番組a.MPG", id));
  EXPECT_EQ(id, 5);
  EXPECT_FALSE(TvFindProgramByFile("/tv/none.mpg", id));
  EXPECT_EQ(TvAllocFileRecords(0).data(), nullptr);
}

TEST(TvTime, CarriesWholeSecondsAndLetsTheHoursRunOn) {
  TvTime time = {.hour = 23, .minute = 59, .second = 30};
  // 30 + 45.5 gives 75.5 seconds: one minute is carried, 15 remain and the half is dropped. The
  // full hour then gives 24, not 0.
  AddMillisecondsToTime(time, 45'500);
  EXPECT_EQ(time, (TvTime{.hour = 24, .minute = 0, .second = 15}));
}

}  // namespace
}  // namespace engine
