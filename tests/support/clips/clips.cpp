/*
 * Makes test clips with ffmpeg and reads back what they show and sound. NumberedClip turns a
 * recipe into generated sources and encoder options: PictureSource draws the frame numbers as bars
 * and SoundSource places the clicks. FrameNumberOf and ClickTimes read pictures and samples that
 * the caller already has, while the Judge functions let ffmpeg decode a file. Both ways read bars
 * through NumberFromBars, so drawing and reading must agree on the order, count and levels of the
 * bars.
 */
#include "tests/support/clips/clips.h"

#include <functional>
#include <numeric>
#include <stdexcept>

#include "tests/support/command.h"
#include "tests/support/files.h"

namespace test {
namespace {

constexpr int kBars = 12;

struct KindRecipe {
  const char* name;
  const char* extension;
  const char* size;  // Null without video.
  int sound_rate;    // 0 without sound.
  const char* options;
};

// Indexed by ClipKind, so the rows must keep the order of the enum.
constexpr KindRecipe kKinds[] = {
    {"DvAvi", "avi", "720x480", 48000, "-c:v dvvideo -pix_fmt yuv411p -c:a pcm_s16le"},
    {"LongGopAvi", "avi", "320x240", 44100, "-c:v mpeg4 -g 25 -bf 2 -q:v 3 -c:a pcm_s16le"},
    {"VideoCd", "mpg", "352x240", 44100, "-target ntsc-vcd -bf 2"},
    {"Dvd", "mpg", "720x480", 48000, "-target ntsc-dvd -g 15 -bf 2 -c:a mp2 -b:a 224k"},
    {"Mpv", "mpv", "352x240", 0, "-c:v mpeg2video -g 12 -bf 2 -q:v 3 -f mpeg2video"},
    {"Asf", "asf", "320x240", 44100, "-c:v wmv2 -g 25 -q:v 3 -c:a wmav2 -b:a 128k"},
    {"Mp4", "mp4", "320x240", 48000, "-c:v mpeg4 -g 25 -bf 2 -q:v 3 -c:a aac"},
    {"Wav", "wav", nullptr, 44100, ""},
    {"Mp3", "mp3", nullptr, 44100, "-b:a 128k"},
};

std::string PictureSource(const ClipRecipe& recipe, const std::string& size) {
  // Bar X shows bit X, the lowest at the left: the number 5 makes bars 0 and 2 white.
  const std::string bit = "mod(floor((N+" + std::to_string(recipe.first_number) + ")/pow(2,X)),2)";
  const auto channel = [&](int shift) {
    return "'if(Y," + std::to_string(recipe.color >> shift & 0xFF) + ",255*" + bit + ")'";
  };
  // Draws 12 by 2 dots, with the bars in row 0 and the colour in row 1, then scales up by nearest
  // neighbour so that edges stay sharp. The quotes around each channel keep its commas from ending
  // the filter.
  return "color=s=" + std::to_string(kBars) + "x2:r=" + recipe.rate +
         ",trim=end_frame=" + std::to_string(recipe.frames) +
         ",format=gbrp,geq=i=n:r=" + channel(16) + ":g=" + channel(8) + ":b=" + channel(0) +
         ",scale=s=" + size + ":flags=neighbor+accurate_rnd,format=yuv420p,setsar=0";
}

double RateOf(const std::string& rate) {
  // stod stops at the slash: "30000/1001" gives 30000 / 1001 = 29.97, and "25" is divided by 1.
  const size_t slash = rate.find('/');
  return std::stod(rate) / (slash == std::string::npos ? 1 : std::stod(rate.substr(slash + 1)));
}

std::string SoundSource(const ClipRecipe& recipe, int rate) {
  const std::string period = "(1/(" + recipe.rate + "))";
  // Adding 10 - 5 = 5 periods brings the remainder to zero at the start of frames 5, 15 and 25.
  const std::string since_click =
      "mod(t+" + std::to_string(kFramesBetweenClicks - kFirstClickFrame) + "*" + period + "," +
      std::to_string(kFramesBetweenClicks) + "*" + period + ")";
  // The cosine starts at its peak, so a click is loud from its first sample: 0.6 of full scale is
  // about 19660, well over the threshold in ClickTimes.
  return "aevalsrc='0.6*lt(" + since_click + ",0.003)*cos(2*PI*1000*" + since_click +
         ")':c=stereo:s=" + std::to_string(rate) + ",atrim=end_sample=" +
         std::to_string(static_cast<int64_t>(recipe.frames / RateOf(recipe.rate) * rate));
}

int NumberFromBars(int width, const std::function<int(int x)>& level_at) {
  int number = 0;
  for (int bar = 0; bar < kBars; ++bar) {
    // Reads the middle of the bar, away from blurred edges: at a width of 96, bars 0 and 1 are
    // read at 4 and 12.
    const int level = level_at((2 * bar + 1) * width / (2 * kBars));
    if (level > 64 && level < 192) return -1;
    if (level >= 192) number |= 1 << bar;
  }
  return number;
}

template <class Picture>
int NumberOf(const Picture& picture) {
  // A quarter of the height is the middle of the top half. One colour byte is enough, since the
  // bars are black or white.
  const uint8_t* row = picture.Row(picture.height() / 4);
  return NumberFromBars(picture.width(), [&](int x) { return row[x * os::kBytesPerDot + 1]; });
}

std::string Decode(const std::string& path, const std::string& options) {
  const CommandResult result =
      RunCommand("ffmpeg -nostdin -v error -i " + Quoted(path) + " " + options + " -");
  // At this log level ffmpeg prints only errors, so text there is a failure even when the exit
  // code is 0.
  if (result.exit_code != 0 || !result.err.empty())
    throw std::runtime_error(path + ": " + result.err);
  return result.out;
}

// AVI streams carry no start time and begin together.
double StartTime(const std::string& path, const std::string& stream) {
  // atof makes 0 of text without a number, such as "N/A", where stod would throw.
  return std::atof(JudgeStream(path, stream, "start_time").c_str());
}

}  // namespace

std::string NameOf(ClipKind kind) { return kKinds[static_cast<int>(kind)].name; }

std::string MadeByFfmpeg(const std::string& name, const std::string& arguments) {
  return CachedFixture(name, arguments, [&](const std::string& path) {
    OutputOf("ffmpeg -nostdin -v error " + arguments + " " + Quoted(path));
  });
}

std::string NumberedClip(const ClipRecipe& recipe) {
  const KindRecipe& kind = kKinds[static_cast<int>(recipe.kind)];
  std::string arguments;
  if (kind.size) arguments += " -f lavfi -i " + Quoted(PictureSource(recipe, kind.size));
  // Wav and Mp3 have no other input, so their recipes must keep `sound` set.
  if (kind.sound_rate && recipe.sound) {
    arguments += " -f lavfi -i " + Quoted(SoundSource(recipe, kind.sound_rate));
  }
  // The recipe's options come last and so override the kind's, as ffmpeg takes the last value of a
  // repeated option.
  arguments += std::string(" -threads 1 ") + kind.options + " " + recipe.options;
  return MadeByFfmpeg(std::string(kind.name) + "." + kind.extension, arguments);
}

std::vector<int> Counting(int count, int first) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

int FrameNumberOf(const media::Surface& picture) { return NumberOf(picture); }

int FrameNumberOf(const os::PackedDib& picture) { return picture.empty() ? -1 : NumberOf(picture); }

std::vector<double> ClickTimes(std::span<const int16_t> stereo, int rate) {
  constexpr int kThreshold = 6000;
  constexpr double kLongestClick = 0.02;
  std::vector<double> times;
  for (size_t i = 0; i < stereo.size() / 2; ++i) {
    const double time = static_cast<double>(i) / rate;
    // Only the left channel counts. Samples up to 0.02 s after a click's start belong to that
    // click; at 29.97 Hz clicks lie 0.33 s apart, so two never merge.
    if (std::abs(stereo[2 * i]) > kThreshold &&
        (times.empty() || time > times.back() + kLongestClick)) {
      times.push_back(time);
    }
  }
  return times;
}

double MeanDifference(const os::PackedDib& a, const os::PackedDib& b) {
  constexpr double kMost = 255;
  if (a.empty() || a.width() != b.width() || a.height() != b.height()) return kMost;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    // Takes three colour bytes for each dot and leaves out any padding at the end of a row.
    for (int x = 0; x < 3 * a.width(); ++x) sum += std::abs(a.Row(y)[x] - b.Row(y)[x]);
  }
  return sum / (3.0 * a.width() * a.height());
}

std::vector<int> JudgeFrameNumbers(const std::string& path) {
  constexpr int kWidth = 8 * kBars;
  constexpr int kHeight = 8;
  // Passthrough keeps ffmpeg from repeating or dropping pictures to fit a rate. Each picture
  // shrinks to 96 by 8 grey bytes, so that a bar is 8 dots wide.
  const std::string frames = Decode(
      path, "-an -fps_mode passthrough -vf scale=" + std::to_string(kWidth) + ":" +
                std::to_string(kHeight) + ":flags=area,setpts=N/TB -pix_fmt gray -f rawvideo");
  std::vector<int> numbers;
  // Starts at the second of the eight lines, inside the top half, and moves on 768 bytes to the
  // same line of the next picture.
  for (size_t row = kWidth; row < frames.size(); row += kWidth * kHeight) {
    numbers.push_back(
        NumberFromBars(kWidth, [&](int x) { return static_cast<uint8_t>(frames[row + x]); }));
  }
  return numbers;
}

os::PackedDib JudgeFrame(const std::string& path, int frame) {
  // The backslash keeps the comma inside the expression; frames count from 0.
  return os::PackedDib::FromBmp(
      os::AsBytes(Decode(path, "-vf 'select=eq(n\\," + std::to_string(frame) +
                                   ")' -frames:v 1 -sws_flags accurate_rnd+full_chroma_int "
                                   "-pix_fmt bgr24 -c:v bmp -f image2pipe")));
}

std::vector<int16_t> JudgeSound(const std::string& path, int rate) {
  const std::string bytes = Decode(path, "-vn -ac 2 -ar " + std::to_string(rate) + " -f s16le");
  std::vector<int16_t> samples(bytes.size() / 2);
  // The bytes are copied as they are, which needs a little-endian host.
  bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
  return samples;
}

std::vector<double> JudgeClickTimes(const std::string& path) {
  constexpr int kRate = 48000;
  std::vector<double> times = ClickTimes(JudgeSound(path, kRate), kRate);
  // ClickTimes counts from the first sample. Sound that starts at 0.55 s beside pictures that
  // start at 0.50 s puts each click 0.05 s later.
  const double lead = StartTime(path, "a") - StartTime(path, "v");
  for (double& time : times) time += lead;
  return times;
}

std::string JudgeStream(const std::string& path, const std::string& stream,
                        const std::string& entries) {
  std::string values =
      OutputOf("ffprobe -v error -select_streams " + stream + " -show_entries stream=" + entries +
               " -of csv=p=0 " + Quoted(path));
  // If there are only commas and newlines, npos + 1 wraps to 0 and the whole text is erased.
  values.erase(values.find_last_not_of(",\n") + 1);
  return values;
}

}  // namespace test
