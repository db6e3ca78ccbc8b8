// Makes the looping preview of every effect, through the transition that the effect really runs.

#include <QGuiApplication>
#include <algorithm>
#include <iostream>

#include "companions/footage/footage.h"
#include "engine/picture/effect_table.h"
#include "engine/picture/surface.h"
#include "engine/picture/transition.h"
#include "platform/ui/graphics.h"

namespace companions {
namespace {

// Transitions run at the size of a movie and are then shrunk, so that they look as they will there.
constexpr os::Size kMovieSize{320, 240};
constexpr os::Size kPreviewSize{80, 60};
constexpr int kFrameRate = 15;
constexpr int kRestFrames = 6;
constexpr int kMovingFrames = 24;
// 6 still frames, 24 moving ones and 6 still ones again make 36, or 2.4 seconds at 15 a second.
constexpr int kFrames = kMovingFrames + 2 * kRestFrames;

// Draws the scene as it is after 3 seconds and copies it into a surface, which is what a
// transition takes.
std::unique_ptr<media::Surface> StillOf(Scene scene) {
  const os::PackedDib still = ui::ToDib(DrawScene(scene, 3, {kMovieSize.width, kMovieSize.height}));
  auto surface = engine::CreateRgb24Surface(kMovieSize.width, kMovieSize.height);
  engine::CopyDibToSurface(*surface, kMovieSize, still.row_size(), still.bits().data());
  return surface;
}

bool WritePreview(int effect, const std::string& path) {
  const auto outgoing = StillOf(Scene::Hills);
  const auto incoming = StillOf(Scene::Sea);
  const auto blended = engine::CreateRgb24Surface(kMovieSize.width, kMovieSize.height);
  const auto shrunk = engine::CreateRgb24Surface(kPreviewSize.width, kPreviewSize.height);
  const auto transition = engine::CDxTransition::CreateTransition(engine::GetEffectCode(effect));
  // The three surfaces are handed over once; each Execute then blends the same two stills anew.
  transition->Setup(*outgoing, *incoming, *blended);

  const auto draw = [&](int frame) {
    // Frames 0 to 6 give 0, frame 18 gives 0.5 and frames 30 to 35 give 1, which makes the rests
    // at both ends. The factor 1.0 keeps the division from dropping the fraction.
    transition->Execute(std::clamp(1.0 * (frame - kRestFrames) / kMovingFrames, 0.0, 1.0));
    engine::BltWholeSurface(*blended, *shrunk);
    os::PackedDib picture(kPreviewSize.width, kPreviewSize.height);
    engine::CopySurfaceToDib(*shrunk, kPreviewSize, picture.row_size(), picture.bits().data());
    return picture;
  };
  constexpr media::Time kPeriod = media::kSecond / kFrameRate;
  // With an empty sound, FillAudioSample reports the end on its first call. The footage is
  // declared before the builder, so it outlives the builder that draws from it.
  Footage footage(kFrames, kPeriod, draw, {});
  engine::COutputGraphBuilder builder;
  const auto format = engine::OutputFormat::Of(kPreviewSize, kSoundRate);
  // Each step runs only if the one before it succeeded, so a graph is run only once it has been
  // built.
  return format && builder.BuildAviGraph(path, *format, footage, {}, kPeriod) && RunToEnd(builder);
}

}  // namespace
}  // namespace companions

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: make_effect_previews FOLDER\n";
    return 2;
  }
  // Stops at the first preview that fails; those already written stay.
  for (int effect = 0; effect < engine::GetEffectCount(); ++effect) {
    const std::string path = std::string(argv[1]) + "/" + engine::GetEffectPreviewFile(effect);
    if (!companions::WritePreview(effect, path)) {
      std::cerr << "cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}
