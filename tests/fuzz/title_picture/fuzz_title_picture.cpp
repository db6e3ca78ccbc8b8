#include "engine/picture/keyed_overlay.h"
#include "engine/picture/scaling.h"
#include "platform/os/packed_dib.h"

// Whatever is taken for a title picture can be scaled to a frame and laid over it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const os::PackedDib picture = os::PackedDib::FromBmp({data, size});
  if (picture.empty()) return 0;

  os::PackedDib frame(61, 45);
  os::PackedDib scaled(frame.width(), frame.height(), frame.width() * os::kBytesPerDot);
  engine::ScaleImageRect(picture.bits().data(), scaled.bits().data(), picture.row_size(),
                         scaled.row_size(), {0, 0, picture.width(), picture.height()},
                         {0, 0, scaled.width(), scaled.height()}, os::kBytesPerDot);
  engine::OverlayKeyedDib(frame.header(), frame.bits().data(), scaled.header(),
                          scaled.bits().data(), frame.header(), frame.bits().data());
  return 0;
}
