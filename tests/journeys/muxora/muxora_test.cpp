#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/desktop/desktop.h"
#include "tests/support/program_streams/program_streams.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr char kCaption[] = "Video用素材出力ユーティリティ";
constexpr Desktop::Point kChooseInput = {38, 48}, kChooseOutput = {38, 118}, kStart = {52, 204};
constexpr Desktop::Point kType2 = {380, 203}, kBackground = {200, 5};

// Inside the input field, which is white unless a job runs.
constexpr Desktop::Point kInputField = {412, 48};

class MuxoraJourney : public testing::Test {
 protected:
  void Choose(Desktop::Point button, const std::string& caption, const std::string& path) {
    desktop_.Click(window_, button);
    desktop_.WaitForActiveWindow(caption);
    desktop_.Type(path);
    desktop_.Screenshot("muxora-" + caption);
    desktop_.Press("Return");
    desktop_.WaitUntilClosed(caption);
  }

  void ChooseInput(const std::string& path) { Choose(kChooseInput, "開く", path); }

  void ChooseRecording(Recording recording, const std::string& name) {
    ChooseInput(WriteBytes(TempPath(name), ReadBytes(ProgramStream(recording))));
  }

  void Answer(const std::string& caption, const std::string& keys, const std::string& picture) {
    desktop_.WaitForActiveWindow(caption);
    desktop_.Screenshot("muxora-" + picture);
    desktop_.Press(keys);
    desktop_.WaitUntilClosed(caption);
  }

  // Waits for the job that fills this file, and returns the file's size.
  uint64_t FinishedSize(const std::string& name) {
    const std::string path = TempPath(name);
    EXPECT_TRUE(WaitUntil([&] { return !ReadBytes(path).empty(); })) << name;
    EXPECT_TRUE(WaitUntil([&] { return desktop_.Capture(window_).ColorAt(kInputField) == 0xFFFFFF; }));
    return std::filesystem::file_size(path);
  }

  void Quit() {
    desktop_.WaitForActiveWindow(kCaption);
    desktop_.Press("Escape");
    EXPECT_TRUE(WaitUntil([&] { return program_.ExitCode().has_value(); }));
    EXPECT_EQ(program_.ExitCode(), 0);
  }

  Desktop desktop_;
  ChildProcess& program_ = desktop_.Start("Muxora");
  Desktop::Window window_ = desktop_.WaitForActiveWindow(kCaption);
};

TEST_F(MuxoraJourney, MakesNumberedMaterialFolders) {
  std::filesystem::create_directory(TempPath("out"));
  ChooseRecording(Recording::MplexVcd, "tape.mpg");
  Choose(kChooseOutput, "フォルダを選んでください", TempPath("out"));
  desktop_.Click(window_, kStart);
  const uint64_t type1 = FinishedSize("out/VideoCD素材1/tape.mpg");

  desktop_.Click(window_, kType2);
  desktop_.Click(window_, kStart);
  const uint64_t type2 = FinishedSize("out/VideoCD素材2/tape.mpg");
  EXPECT_NE(type1 % 2324, 0);
  EXPECT_EQ(type2 % 2324, 0);

  ChooseRecording(Recording::FfmpegDvd, "disc.mpg");
  desktop_.Click(window_, kStart);
  EXPECT_GT(FinishedSize("out/DVD素材1/disc.wav"), 4 * 192000);
  desktop_.Screenshot("muxora-done");
  Quit();
}

TEST_F(MuxoraJourney, RefusesAsksAndTellsItsVersion) {
  desktop_.Click(window_, kStart);
  Answer("エラー", "Return", "no-input");
  ChooseInput(WriteText(TempPath("text.mpg"), "no stream"));
  Answer("エラー", "Return", "no-stream");

  ChooseRecording(Recording::FfmpegVcd, "tape.mpg");
  desktop_.Click(window_, kStart);
  Answer("警告", "alt+n", "no-output");
  std::filesystem::remove(TempPath("tape.mpg"));
  desktop_.Click(window_, kStart);
  Answer("エラー", "Return", "input-gone");
  EXPECT_FALSE(std::filesystem::exists(TempPath("VideoCD素材1")));

  desktop_.RightClick(window_, kBackground);
  desktop_.WaitForWindow("Muxora");
  desktop_.Press("a");
  Answer("Muxoraのﾊﾞｰｼﾞｮﾝ情報", "Return", "about");
  Quit();
}

}  // namespace
}  // namespace test
