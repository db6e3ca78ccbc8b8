// time_seeks FILE: how long opening takes, and a seek with one frame near the start and the end.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/media/media_stream_reader.h"

namespace {

// Uses the steady clock, so a change of the system time cannot distort a measurement.
template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kSeeks = 100;
  constexpr int kStretch = 1000;
  if (argc != 2) return 64;
  engine::CMediaStreamReader reader;
  // Both opens use the same reader, so the second shows what is saved once the file has been
  // opened before.
  for (const char* name : {"First open", "Second open"}) {
    std::printf("%s: %.1f ms\n", name, Milliseconds([&] { reader.OpenVideo(argv[1]); }));
  }
  int32_t frames = 0;
  // The later stretch starts at frames - kStretch, which must not be negative.
  if (Failed(reader.GetFrameCount(frames)) || frames < kStretch) return 1;

  bool failed = false;
  for (const int first : {0, frames - kStretch}) {
    double total = 0, worst = 0;
    for (int i = 0; i < kSeeks; ++i) {
      const double time = Milliseconds([&] {
        const media::Surface* surface = nullptr;
        // 367 shares no factor with 1000, so the 100 seeks hit different frames and jump both
        // ways: offsets 0, 367, 734, 101 and so on.
        reader.Seek(media::FrameToTime(first + i * 367 % kStretch));
        // A failure is remembered for the exit code, but the timing goes on.
        failed |= reader.NextVideoSample(surface) != S_OK;
      });
      total += time;
      worst = std::max(worst, time);
    }
    std::printf(
        "Seek and one frame, from frame %d on: mean %.1f ms, worst %.1f ms (goal: under 50 ms)\n",
        first, total / kSeeks, worst);
  }
  return failed;
}
