/*
 * Passes surfaces round between two queues: Run takes a spare, fills it and queues it with its
 * result, and Take gives the caller's old picture back as a spare. The four null spares are
 * permits to create a surface, so no more than four circulate. The first result other than S_OK is
 * the last one queued.
 */
#include "platform/media/stream/read_ahead.h"

#include "platform/media/thread_start.h"

namespace media {

ReadAhead::ReadAhead(int32_t first_frame, os::Size size, MakeFrame make) {
  for (size_t i = 0; i < kDepth; ++i) spare_.Push(nullptr);
  StartThread(thread_, &ReadAhead::Run, this, first_frame, size, std::move(make));
}

ReadAhead::~ReadAhead() {
  // Closing both queues releases a waiting thread. `thread_` is declared last, so it is joined
  // before the queues are destroyed.
  made_.Close();
  spare_.Close();
}

HRESULT ReadAhead::Take(Surface& surface) {
  Made made = made_.Pop().value();
  if (made.result == S_OK) {
    std::swap(surface, *made.surface);
    spare_.Push(std::move(made.surface));
  }
  return made.result;
}

void ReadAhead::Run(int32_t frame, os::Size size, const MakeFrame& make) {
  try {
    while (auto spare = spare_.Pop()) {
      auto surface = *spare ? std::move(*spare) : Surface::Create(size.width, size.height);
      const HRESULT result = surface ? make(frame++, *surface) : E_OUTOFMEMORY;
      if (!made_.Push({result, std::move(surface)}) || result != S_OK) return;
    }
  } catch (const std::bad_alloc&) {
    // Without a result here, Take would wait for a frame that never comes.
    made_.Push({E_OUTOFMEMORY, nullptr});
  }
}

}  // namespace media
