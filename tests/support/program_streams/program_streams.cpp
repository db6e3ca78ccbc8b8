#include "tests/support/program_streams/program_streams.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tests/support/command.h"
#include "tests/support/files.h"

namespace test {
namespace {

// A fixture that the command `recipe` writes, with its output's path at its end.
std::string MadeBy(const std::string& name, const std::string& recipe) {
  return CachedFixture(name, recipe,
                       [&](const std::string& path) { OutputOf(recipe + Quoted(path)); });
}

}  // namespace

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

std::string DiscStream(const std::string& target, int seconds) {
  const std::string rate = target.starts_with("pal") ? "25" : "30000/1001";
  const std::string recipe = "ffmpeg -v error -y -f lavfi -i testsrc2=s=352x240:r=" + rate +
                             ":d=" + std::to_string(seconds) +
                             " -f lavfi -i sine=d=" + std::to_string(seconds) + " -target " +
                             target + (target.ends_with("dvd") ? " -c:a mp2 -b:a 224k" : "") +
                             " -threads 1 ";
  return MadeBy("disc.mpg", recipe);
}

std::string MuxedStream(const std::string& format, int seconds) {
  const std::string length = "d=" + std::to_string(seconds);
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i testsrc2=s=352x240:r=30000/1001:" + length +
      " -f lavfi -i sine=" + length + " -c:v " + (format == "vob" ? "mpeg2video" : "mpeg1video") +
      " -bf 2 -b:v 1000k -threads 1 -c:a mp2 -b:a 224k -f " + format + " ";
  return MadeBy("muxed.mpg", recipe);
}

std::string PlainDiscStream(const std::string& target, int seconds) {
  const std::string length = "d=" + std::to_string(seconds);
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i color=c=gray:s=352x240:r=30000/1001:" + length +
      " -f lavfi -i sine=" + length + " -target " + target + " -bf 2 -threads 1 ";
  return MadeBy("plain.mpg", recipe);
}

std::string ClickStream(const std::string& target, int seconds, double sound_late) {
  const std::string length = ":d=" + std::to_string(seconds);
  const std::string click = "aevalsrc=if(lt(mod(t\\,1.001)\\,0.005)\\,0.8*sin(2*PI*1000*t)\\,0)";
  const std::string recipe = "ffmpeg -v error -y -f lavfi -i testsrc=s=352x240:r=30000/1001" +
                             length + " -itsoffset " + std::to_string(sound_late) +
                             " -f lavfi -i " + Quoted(click + ":s=48000" + length) + " -target " +
                             target + (target.ends_with("dvd") ? " -c:a mp2 -b:a 224k" : "") +
                             " -threads 1 ";
  return MadeBy("clicks.mpg", recipe);
}

namespace {

constexpr size_t kSectorBytes = 2352;
constexpr size_t kPackBytes = 2324;

// The check of a sector's subheader and data, of the kind that CD-ROM uses, as a drive computes
// it; from `crc` on, to go on from the check of the bytes before.
uint32_t ErrorDetection(std::span<const uint8_t> bytes, uint32_t crc = 0) {
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xD8018001 : 0);
  }
  return crc;
}

void AppendLittleEndian(Bytes& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
}

uint8_t Bcd(size_t value) { return static_cast<uint8_t>(value / 10 << 4 | value % 10); }

// A sound pack ends in these zero bytes.
constexpr size_t kSoundTrailBytes = 20;

// Sets the first two bytes of a sound pack's zero trail, those that a drive's check covers first
// (`check_so_far` is that of the sector's bytes before them), so that the check begins with 01 and
// the code of an item with a length: behind the trail's last zeros, a start code.
void LetCheckBeginAStartCode(uint32_t check_so_far, std::span<uint8_t> trail) {
  for (int first = 2; first < 256; ++first) {
    for (int second = 2; second < 256; ++second) {
      std::array<uint8_t, kSoundTrailBytes> chosen{};
      chosen[0] = static_cast<uint8_t>(first), chosen[1] = static_cast<uint8_t>(second);
      const uint32_t check = ErrorDetection(chosen, check_so_far);
      if ((check & 0xFF) == 0x01 && (check >> 8 & 0xFF) >= 0xBB) {
        std::ranges::copy(chosen, trail.begin());
        return;
      }
    }
  }
  throw std::runtime_error("no trail gives the check a start code");
}

// A sector of Mode 2 Form 2 at `address`, counted from the disc's start, as a VideoCD's track has
// them: the subheader tells video from sound.
Bytes Sector(size_t address, std::span<const uint8_t> pack, bool check_begins_start_code) {
  constexpr size_t kSectorsPerSecond = 75;
  const uint8_t stream = pack.size() > 15 ? pack[15] : 0;
  const uint8_t submode = stream == 0xE0 ? 0x62 : stream == 0xC0 ? 0x64 : 0x60;
  const uint8_t coding = stream == 0xE0 ? 0x0F : stream == 0xC0 ? 0x7F : 0x00;
  Bytes sector = {0x00};
  sector.insert(sector.end(), 10, 0xFF);
  sector.push_back(0x00);
  const size_t seconds = address / kSectorsPerSecond;
  const Bytes header = {Bcd(seconds / 60), Bcd(seconds % 60), Bcd(address % kSectorsPerSecond), 2};
  const Bytes subheader = {1, 1, submode, coding};
  for (const Bytes& part : {header, subheader, subheader}) {
    sector.insert(sector.end(), part.begin(), part.end());
  }
  sector.insert(sector.end(), pack.begin(), pack.end());
  const std::span<uint8_t> trail = std::span(sector).last(kSoundTrailBytes);
  if (check_begins_start_code && std::ranges::count(trail, 0) == kSoundTrailBytes) {
    constexpr size_t kCheckedFrom = 16;
    const size_t trail_offset = sector.size() - kSoundTrailBytes;
    LetCheckBeginAStartCode(
        ErrorDetection(std::span(sector).subspan(kCheckedFrom, trail_offset - kCheckedFrom)),
        trail);
  }
  AppendLittleEndian(sector, ErrorDetection(std::span(sector).subspan(16)));
  return sector;
}

}  // namespace

std::string VideoCdTrack(const std::string& video_cd_stream) {
  const std::string recipe = video_cd_stream + " with a start code at every 40th sound check";
  return CachedFixture("AVSEQ01.DAT", recipe, [&](const std::string& path) {
    const Bytes stream = ReadBytes(video_cd_stream);
    if (stream.empty() || stream.size() % kPackBytes != 0) {
      throw std::runtime_error("no stream of VideoCD packs: " + video_cd_stream);
    }
    // Where a disc's second track may begin, four seconds in.
    constexpr size_t kFirstAddress = 4 * 75;
    constexpr int kSoundSectorsPerStartCode = 40;
    Bytes data;
    int sound_sectors = 0;
    for (size_t at = 0; at < stream.size(); at += kPackBytes) {
      const std::span<const uint8_t> pack = std::span(stream).subspan(at, kPackBytes);
      const bool sound = pack[15] == 0xC0;
      sound_sectors += sound;
      const bool start_code = sound && sound_sectors % kSoundSectorsPerStartCode == 0;
      const Bytes sector = Sector(kFirstAddress + at / kPackBytes, pack, start_code);
      data.insert(data.end(), sector.begin(), sector.end());
    }
    const Bytes format = {0, 0, 0, 0, 0x11, 0x55, 'X', 'A', 1, 0, 0, 0, 0, 0, 0, 0};
    Bytes file = {'R', 'I', 'F', 'F'};
    AppendLittleEndian(file, static_cast<uint32_t>(4 + 8 + format.size() + 8 + data.size()));
    for (const char* tag : {"CDXA", "fmt "}) file.insert(file.end(), tag, tag + 4);
    AppendLittleEndian(file, static_cast<uint32_t>(format.size()));
    file.insert(file.end(), format.begin(), format.end());
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    AppendLittleEndian(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    WriteBytes(path, file);
  });
}

std::string CarriedInTransportStream(const std::string& program_stream) {
  const std::string recipe =
      "ffmpeg -v error -y -f data -i " + Quoted(program_stream) + " -map 0 -c copy -f mpegts ";
  return MadeBy("carrier.ts", recipe);
}

std::string MovieFile(OtherMovie movie) {
  // Sound that is silent on the left and at -8191 on the right, and a box of 480 bytes, give
  // 00 00 01 E0.
  const std::string sources =
      "ffmpeg -v error -y -f lavfi -i testsrc2=s=720x576:r=25:d=0.2 "
      "-f lavfi -i " +
      Quoted("aevalsrc=0|-8191/32768:s=48000:d=0.2") + " ";
  const std::string codings[] = {
      "-c:v dvvideo -pix_fmt yuv420p -c:a pcm_s16le -f avi",
      "-c:v libx264 -threads 1 -c:a pcm_s16le -f avi",
      "-c:v libx264 -threads 1 -c:a aac -f mp4 -metadata comment=" + std::string(464, 'x'),
      "-c:v mpeg2video -c:a mp2 -f mpegts",
      "-c:v libtheora -c:a libvorbis -f ogg",
  };
  const std::string recipe = sources + codings[static_cast<int>(movie)] + " ";
  return MadeBy("movie", recipe);
}

}  // namespace test
