// libFuzzer entry point for the audio conversion. The first byte chooses the output and the size
// of the pieces; the rest is the stream.

#include <algorithm>
#include <cstdlib>

#include "audio_codec/audio_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace audio_codec;
  if (size == 0) return 0;
  const auto kind = ConversionKind{data[0] % 3};
  const int rate = kSamplingRates[data[0] / 3 % 3];
  const size_t piece = size_t{1} << data[0] / 16;

  std::unique_ptr<AudioConvertContext> context;
  Result result = AudioConv_Open(context, "/dev/null", rate, kind, 0);
  for (size_t at = 1; at < size && result == Result::Ok; at += piece) {
    result = AudioConv_Write(*context, {data + at, std::min(piece, size - at)});
  }
  result = AudioConv_Close(std::move(context));
  if (result != Result::Ok && result != Result::BadStream) std::abort();
  return 0;
}
