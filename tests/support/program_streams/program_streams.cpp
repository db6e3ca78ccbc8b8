#include "tests/support/program_streams/program_streams.h"

#include "tests/support/command.h"
#include "tests/support/files.h"

namespace test {

std::string ProgramStream(Recording recording) {
  const bool vcd = recording == Recording::FfmpegVcd || recording == Recording::MplexVcd;
  const std::string ffmpeg =
      "ffmpeg -v error -y -f lavfi -i testsrc2=s=352x240:r=30000/1001:d=4 -f lavfi -i sine=d=4 ";
  const std::string video =
      (vcd ? "-c:v mpeg1video" : "-c:v mpeg2video -flags +ildct") +
      std::string(" -b:v 1000k -maxrate 1100k -bufsize 320k -g 15 -bf 2 -threads 1 ");
  const std::string audio = "-c:a mp2 -ar 48000 -ac 2 -b:a 224k ";

  std::string recipe = ffmpeg + video;
  if (recording == Recording::FfmpegVcd || recording == Recording::FfmpegDvd) {
    recipe += audio + (vcd ? "-f vcd -packetsize 2324 -muxrate 1411200" : "-f dvd") + " \"$out\"";
  } else {
    recipe += R"(-f rawvideo -map 0 "$out.m2v" )" + audio + R"(-map 1 "$out.mp2")";
    // Without a sequence end code mplex drops the last picture.
    recipe += R"( && printf '\000\000\001\267' >>"$out.m2v")";
    recipe += R"( && mplex -v 0 -o "$out" -f )" + std::string(vcd ? "1" : "8");
    recipe += R"( "$out.m2v" "$out.mp2")";
  }
  return CachedFixture("take 1.mpg", recipe, [&](const std::string& path) {
    OutputOf("out=" + Quoted(path) + "; " + recipe);
  });
}

}  // namespace test
