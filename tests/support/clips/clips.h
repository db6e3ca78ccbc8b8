#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/media/surface.h"
#include "platform/os/packed_dib.h"

// Clips that describe themselves. The top half of each frame shows its number as twelve black or
// white bars, which survive scaling and compression; the bottom half is one flat colour. The sound
// is silence with a short click at the start of every frame whose index in the clip is 5, 15, 25...
namespace test {

enum class ClipKind {
  DvAvi,       // 720x480, PCM at 48000 Hz.
  LongGopAvi,  // 320x240 MPEG-4 with B-pictures, PCM at 44100 Hz.
  VideoCd,     // 352x240 MPEG-1, Layer II at 44100 Hz.
  Dvd,         // 720x480 MPEG-2 with B-pictures and open groups, Layer II at 48000 Hz.
  Mpv,         // 352x240 bare MPEG-2 video.
  Asf,         // 320x240 WMV, WMA at 44100 Hz.
  Mp4,         // 320x240 MPEG-4 with B-pictures, AAC at 48000 Hz.
  Wav,         // Sound only, 44100 Hz.
  Mp3,         // Sound only, 44100 Hz.
};

constexpr ClipKind kVideoClipKinds[] = {ClipKind::DvAvi, ClipKind::LongGopAvi, ClipKind::VideoCd,
                                        ClipKind::Dvd,   ClipKind::Mpv,        ClipKind::Asf,
                                        ClipKind::Mp4};

std::string NameOf(ClipKind kind);
inline void PrintTo(ClipKind kind, std::ostream* out) { *out << NameOf(kind); }

constexpr int kFirstClickFrame = 5;
constexpr int kFramesBetweenClicks = 10;

struct ClipRecipe {
  ClipKind kind = ClipKind::LongGopAvi;
  int frames = 60;
  int first_number = 0;       // The frames show this and count up; at most 4095.
  uint32_t color = 0x808080;  // Of the bottom half, as 0xRRGGBB.
  bool sound = true;
  std::string rate = "30000/1001";
  std::string options = "";  // More output options for ffmpeg, such as "-s 176x144 -ac 1".
};

// The path of a read-only clip, made once for all tests.
std::string NumberedClip(const ClipRecipe& recipe);

// The path of a read-only file that ffmpeg makes from these arguments, once for all tests.
std::string MadeByFfmpeg(const std::string& name, const std::string& arguments);

// The numbers of `count` frames in a row.
std::vector<int> Counting(int count, int first = 0);

// The number that a picture shows; -1 when the bars are neither black nor white.
int FrameNumberOf(const media::Surface& picture);
int FrameNumberOf(const os::PackedDib& picture);

// The seconds at which clicks begin in interleaved 16-bit stereo sound.
std::vector<double> ClickTimes(std::span<const int16_t> stereo, int rate);

// The mean difference of the colour bytes of two pictures of one size; 255 for pictures of two
// sizes.
double MeanDifference(const os::PackedDib& a, const os::PackedDib& b);

// What the outside judge finds in a file. Each throws when ffmpeg reports any error.
std::vector<int> JudgeFrameNumbers(const std::string& path);
os::PackedDib JudgeFrame(const std::string& path, int frame);
std::vector<int16_t> JudgeSound(const std::string& path, int rate = 48000);

// Seconds from the first picture, as a player would sound them.
std::vector<double> JudgeClickTimes(const std::string& path);

// ffprobe's values of entries such as "codec_name,width" for the stream "v" or "a", in its own
// order and joined by commas.
std::string JudgeStream(const std::string& path, const std::string& stream,
                        const std::string& entries);

}  // namespace test
