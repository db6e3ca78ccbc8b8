// Runs one audio conversion and exits with its result code.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "audio_codec/audio_convert.h"

namespace {

constexpr int kUsageError = 64;
constexpr int kCannotRead = 66;

}  // namespace

int main(int argc, char** argv) {
  using namespace audio_codec;
  // A limit on the size of files is to be a failed write, as a full disk is.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc != 6) {
    std::fputs("usage: convert_audio IN OUT KIND RATE KBPS (KIND: 0 Layer II, 1 AIFF, 2 WAV)\n",
               stderr);
    return kUsageError;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::perror(argv[1]);
    return kCannotRead;
  }

  std::unique_ptr<AudioConvertContext> context;
  Result result = AudioConv_Open(context, argv[2], std::atoi(argv[4]),
                                 ConversionKind{std::atoi(argv[3])}, std::atoi(argv[5]));
  if (result != Result::Ok) return static_cast<int>(result);

  std::vector<uint8_t> piece(64 * 1024);
  while (result == Result::Ok && input) {
    input.read(reinterpret_cast<char*>(piece.data()), std::ssize(piece));
    result = AudioConv_Write(*context, std::span(piece).first(input.gcount()));
  }
  const Result closed = AudioConv_Close(std::move(context));
  if (input.bad()) return kCannotRead;
  return static_cast<int>(result != Result::Ok ? result : closed);
}
