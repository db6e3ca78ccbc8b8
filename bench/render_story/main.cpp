// render_story PROJECT OUT TYPE: renders a project without a window and exits with the result code.
// TYPE is 0 DV-AVI, 1 uncompressed AVI, 2 MPEG-1, 3 MPEG-2 or 4 VideoCD.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/story/story_project.h"

namespace {

constexpr int kUsageError = 64;

constexpr struct {
  int width, height, audio_rate, video_bit_rate;
} kTypes[] = {{720, 480, 48000, 0},
              {320, 240, 48000, 0},
              {320, 240, 44100, 1'000'000},
              {720, 480, 48000, 6'000'000},
              {352, 240, 44100, 0}};

}  // namespace

int main(int argc, char** argv) {
  const int type = argc == 4 ? std::atoi(argv[3]) : -1;
  if (type < 0 || type >= std::ssize(kTypes)) {
    std::fputs("usage: render_story PROJECT OUT TYPE\n", stderr);
    return kUsageError;
  }
  // Titles need fonts, and fonts need an application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  const QGuiApplication application(qt_argc, argv);

  engine::CStoryProject story;
  if (const auto result = story.Open(argv[1]); result != engine::ProjectResult::Ok)
    return static_cast<int>(result);
  engine::OutputSettings settings;
  settings.path = argv[2];
  settings.type = static_cast<engine::OutputType>(type);
  settings.width = kTypes[type].width;
  settings.height = kTypes[type].height;
  settings.audio_rate = kTypes[type].audio_rate;
  settings.video_bit_rate = kTypes[type].video_bit_rate;
  return static_cast<int>(story.Output(settings));
}
