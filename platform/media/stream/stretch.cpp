#include "platform/media/stream/stretch.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace media {

HRESULT Stretch(const Surface& source, Surface& destination) {
  const std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler(
      sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGR24, destination.width(),
                     destination.height(), AV_PIX_FMT_BGR24,
                     SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP,
                     nullptr, nullptr, nullptr),
      sws_freeContext);
  if (!scaler) return E_FAIL;
  const uint8_t* const from[4] = {source.Row(0)};
  uint8_t* const to[4] = {destination.Row(0)};
  const int from_pitch[4] = {source.pitch()};
  const int to_pitch[4] = {destination.pitch()};
  return sws_scale(scaler.get(), from, from_pitch, 0, source.height(), to, to_pitch) > 0 ? S_OK : E_FAIL;
}

}  // namespace media
