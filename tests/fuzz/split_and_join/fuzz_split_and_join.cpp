// libFuzzer entry point for the probe, the splitter and the multiplexer. The audio is joined as it
// comes out of the splitter, so that its index meets damaged frames too.

#include <sys/mman.h>

#include <cstdlib>

#include "stream_tool/stream/stream_probe.h"
#include "stream_tool/stream/stream_splitter.h"
#include "stream_tool/stream/video_cd_muxer.h"

namespace stream_tool {
namespace {

void Require(ErrorCode error) {
  if (error) std::abort();
}

os::File MemoryFile() {
  const os::Descriptor memory(memfd_create("fuzz", 0));
  os::File file;
  Require(file.Open("/proc/self/fd/" + std::to_string(memory.get()), os::File::Mode::Update));
  return file;
}

void SplitAndJoin(ByteView stream) {
  os::File input = MemoryFile(), video = MemoryFile(), audio = MemoryFile(), output = MemoryFile();
  Require(input.Write(stream));
  StreamKind kind;
  CStreamProbe probe(input);
  Require(probe.Probe(kind));

  CStreamSplitter splitter(input, video, true, probe.start());
  for (Progress progress; !progress.ended;) {
    ByteView payload;
    Require(splitter.Step(progress, payload));
    Require(audio.Write(payload));
  }
  Require(splitter.Finish());

  CVideoCdMuxer muxer(stream.size() % 2 ? VideoCdVariant::Type1 : VideoCdVariant::Type2, video,
                      audio, output);
  for (Progress progress; !progress.ended;) Require(muxer.Step(progress));
  Require(muxer.Finish());
}

}  // namespace
}  // namespace stream_tool

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stream_tool::SplitAndJoin({data, size});
  return 0;
}
