/*
 * Implements the library's C functions as thin wrappers that each pass a set of values to one
 * shared function. That function builds the settings, runs a new converter on the calling thread
 * and returns its result code. Exceptions are turned into a code there, so that none crosses the C
 * boundary.
 */
#include "encoder_lib/encodra.h"
#include "encoder_lib/source_converter.h"
#include "platform/media/stream/quiet_libraries.h"

namespace {

using encodra::ConvertSettings;
using engine::OutputType;

constexpr int kNtscRateCode = 4;

// The try block spans the whole body, and its locals are destroyed before the handler runs, so the
// log level is also given back after an exception.
int Convert(const char* source, const char* destination, ConvertProgressCallback callback,
            OutputType type, os::Size size, int video_bit_rate, int audio_bit_rate_index) try {
  // The host keeps its own log level, and the conversion's threads have stopped before it is
  // given back.
  const media::QuietLibraries quiet;
  // This must come before the converter is called, because its parameters are std::string, which
  // cannot be built from a null pointer.
  if (!source || !destination) return ENCODRA_CANNOT_START;
  const ConvertSettings settings{.size = size,
                                 .audio_rate = type == OutputType::Mpeg2 ? 48000 : 44100,
                                 .type = type,
                                 .mpeg = {video_bit_rate, kNtscRateCode, audio_bit_rate_index}};
  // A converter keeps its reading position and frame count, so each conversion gets a fresh
  // object.
  return encodra::CSourceConverter().Convert(source, destination, callback, settings);
} catch (...) {
  return ENCODRA_ABORTED;
}

}  // namespace

int DirectShowToMpeg(const char* source, const char* destination,
                     ConvertProgressCallback callback) {
  return Convert(source, destination, callback, OutputType::Mpeg1, {320, 240}, 1'000'000, 0);
}

int DirectShowToMpeg2(const char* source, const char* destination,
                      ConvertProgressCallback callback) {
  return Convert(source, destination, callback, OutputType::Mpeg2, {720, 480}, 6'000'000, 0);
}

int DirectShowToVideoCD(const char* source, const char* destination,
                        ConvertProgressCallback callback) {
  // The two zeros are not used: for VideoCd, BuildGraph() does not pass the MPEG values on.
  return Convert(source, destination, callback, OutputType::VideoCd, {352, 240}, 0, 0);
}

int DirectShowToMailMpeg(const char* source, const char* destination,
                         ConvertProgressCallback callback) {
  return Convert(source, destination, callback, OutputType::Mpeg1, {160, 120}, 400'000, 0);
}

int DirectShowToMpegCustom(const char* source, const char* destination,
                           ConvertProgressCallback callback, int width, int height,
                           int video_bit_rate, int audio_bit_rate_index) {
  // The caller's numbers are not checked here. The converter answers ENCODRA_CANNOT_START when no
  // output format or graph can be made from them.
  return Convert(source, destination, callback, OutputType::Mpeg1, {width, height}, video_bit_rate,
                 audio_bit_rate_index);
}

int DirectShowToMpeg2Custom(const char* source, const char* destination,
                            ConvertProgressCallback callback, int width, int height,
                            int video_bit_rate, int audio_bit_rate_index) {
  return Convert(source, destination, callback, OutputType::Mpeg2, {width, height}, video_bit_rate,
                 audio_bit_rate_index);
}
