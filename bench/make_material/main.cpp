// Probes a program stream, runs one Muxora job on it, and exits with the job's result.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "stream_tool/stream/material_files.h"
#include "stream_tool/stream/stream_probe.h"

namespace {

// The numbers of the texts with which the dialog refuses or reports the same things.
constexpr int kNotAStream = 105;
constexpr int kCannotCreateOutput = 107;
constexpr int kSoundNotConverted = 123;
constexpr int kSoundNotMpeg = 124;

constexpr int kUsageError = 64;

}  // namespace

int main(int argc, char** argv) {
  using namespace stream_tool;
  // A limit on the size of files is to be a failed write, as a full disk is.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string_view variant = argc > 3 ? argv[3] : "1";
  if (argc < 3 || argc > 4 || (variant != "1" && variant != "2")) {
    std::fputs("usage: make_material IN FOLDER [1|2]\n", stderr);
    return kUsageError;
  }

  os::File input;
  StreamKind kind = StreamKind::Unknown;
  ErrorCode error = input.Open(argv[1], os::File::Mode::Read);
  if (!error) error = CStreamProbe(input).Probe(kind);
  if (error) return static_cast<int>(error);
  if (kind == StreamKind::Unknown) return kNotAStream;

  const std::string folder = std::string(argv[2]) + "/";
  std::error_code shows_below;
  std::filesystem::create_directories(folder, shows_below);
  MaterialJobParams params;
  params.inputPath = argv[1];
  params.videoCdVariant = variant == "2" ? VideoCdVariant::Type2 : VideoCdVariant::Type1;
  if (os::IsSameFile(params.inputPath, folder + "title.mpg") ||
      CreateMaterialFiles(folder, "title", kind, params)) {
    return kCannotCreateOutput;
  }
  const ErrorCode result = MaterialJobThread(params);
  if (result == kErrorSoundNotConverted) return kSoundNotConverted;
  if (result == kErrorSoundNotMpeg) return kSoundNotMpeg;
  if (result == kErrorNotAStream) return kNotAStream;
  return static_cast<int>(result);
}
