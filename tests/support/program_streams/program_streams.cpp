#include "tests/support/program_streams/program_streams.h"

#include <algorithm>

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

namespace {

// Spoils the check of the first audio frame, which follows the header of the first audio packet.
void DamageFirstCrc(const std::string& path) {
  Bytes stream = ReadBytes(path);
  const uint8_t packet_start[] = {0, 0, 1, 0xC0};
  const auto packet = std::ranges::search(stream, packet_start).begin();
  const size_t frame = packet - stream.begin() + 9 + packet[8];
  constexpr size_t kCrcOffset = 4;
  stream.at(frame + kCrcOffset) ^= 0xFF;
  WriteBytes(path, stream);
}

}  // namespace

std::string ProgramStream(Sound sound) {
  const char* const codings[] = {
      "-an",
      "-c:a libmp3lame",
      "-c:a mp2 -ar 24000",
      "-c:a libtwolame -error_protection 1",
      "-c:a ac3",
      "-c:a pcm_dvd",
      "-map 0 -map 1 -map 1 -c:a:0 mp2 -c:a:1 ac3",
  };
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i testsrc2=s=352x240:r=30000/1001:d=1 -f lavfi -i sine=d=1 "
      "-c:v mpeg2video -b:v 1000k -threads 1 " +
      std::string(codings[static_cast<int>(sound)]) + " -f dvd ";
  const std::string damage = sound == Sound::DamagedCrc ? "and the first CRC damaged" : "";
  return CachedFixture("sound.mpg", recipe + damage, [&](const std::string& path) {
    OutputOf(recipe + Quoted(path));
    if (sound == Sound::DamagedCrc) DamageFirstCrc(path);
  });
}

}  // namespace test
