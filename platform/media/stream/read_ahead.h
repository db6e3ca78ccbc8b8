#pragma once

#include <functional>
#include <thread>

#include "platform/media/bounded_queue.h"
#include "platform/media/surface.h"
#include "platform/os/hresult.h"

namespace media {

// Makes consecutive frames on a thread of its own, a few ahead of the one who takes them.
class ReadAhead {
 public:
  using MakeFrame = std::function<HRESULT(int32_t frame, Surface& surface)>;

  // `make` is called on the other thread until it gives anything but S_OK, or this is destroyed.
  ReadAhead(int32_t first_frame, os::Size size, MakeFrame make);
  ~ReadAhead();

  // False when the system could not start the thread; then nothing is to be taken.
  bool running() const { return thread_.joinable(); }

  // Exchanges the surface's picture for the next frame. Not to be called after a failure.
  HRESULT Take(Surface& surface);

 private:
  struct Made {
    HRESULT result;
    std::unique_ptr<Surface> surface;
  };
  static constexpr size_t kDepth = 4;

  void Run(int32_t frame, os::Size size, const MakeFrame& make);

  BoundedQueue<std::unique_ptr<Surface>> spare_{kDepth};
  BoundedQueue<Made> made_{kDepth};
  std::jthread thread_;
};

}  // namespace media
