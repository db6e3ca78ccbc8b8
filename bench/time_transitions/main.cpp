// Prints, for each effect, the processor time of its slowest 720x480 frame and of an average one,
// in milliseconds.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/picture/effect_table.h"
#include "engine/picture/transition.h"

namespace {

constexpr int kFrames = 90;
constexpr int kTries = 3;

std::unique_ptr<media::Surface> Noise(unsigned seed) {
  auto surface = media::Surface::Create(720, 480);
  std::generate_n(surface->Row(0), surface->pitch() * surface->height(), std::minstd_rand(seed));
  return surface;
}

// The best of a few tries, which leaves out what the rest of the machine was doing.
double FrameMilliseconds(engine::CDxTransition& transition, double progress) {
  double best = 1e9;
  for (int i = 0; i < kTries; ++i) {
    const std::clock_t before = std::clock();
    transition.Execute(progress);
    best = std::min(best, 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
  }
  return best;
}

}  // namespace

int main() {
  const auto outgoing = Noise(1);
  const auto incoming = Noise(2);
  const auto output = Noise(3);
  for (int index = 0; index < engine::GetEffectCount(); ++index) {
    const auto transition = engine::CDxTransition::CreateTransition(engine::GetEffectCode(index));
    if (Failed(transition->Setup(*outgoing, *incoming, *output))) return 1;
    double slowest = 0;
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double time = FrameMilliseconds(*transition, (frame + 0.5) / kFrames);
      slowest = std::max(slowest, time);
      total += time;
    }
    std::printf("%.2f %.2f %s\n", slowest, total / kFrames,
                engine::GetEffectPreviewFile(index).c_str());
  }
  return 0;
}
