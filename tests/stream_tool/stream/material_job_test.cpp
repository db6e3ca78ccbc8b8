#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "stream_tool/stream/material_files.h"
#include "tests/stream_tool/stream/packets.h"
#include "tests/support/command.h"
#include "tests/support/program_streams/program_streams.h"
#include "tests/support/sandbox.h"

namespace stream_tool {
namespace {

namespace fs = std::filesystem;
using enum StreamKind;
using test::ProgramStream;
using test::ReadBytes;
using test::Recording;
using testing::ElementsAre;

class MaterialJob : public testing::Test, public JobWindow {
 protected:
  void Prepare(const std::string& input, StreamKind kind) {
    params_.inputPath = input;
    params_.cancelEvent = &cancel_;
    params_.dialog = this;
    ASSERT_FALSE(CreateMaterialFiles(test::TempPath() + "/", "out", kind, params_));
    phases_.clear();
    beeps_ = 0;
    sound_at_half_.reset();
  }

  os::ErrorCode Run(const std::string& input, StreamKind kind) {
    Prepare(input, kind);
    return MaterialJobThread(params_);
  }

  void Post(int message, int value) override {
    if (message == WM_JOB_STATUS) {
      phases_.push_back(value);
      percent_ = 0;
      return;
    }
    EXPECT_GE(value, percent_);
    percent_ = value;
    if (phases_.back() == 114 && value >= 50 && !sound_at_half_) {
      std::error_code none_yet;
      sound_at_half_ = fs::file_size(params_.audioPath, none_yet);
      if (none_yet) sound_at_half_ = 0;
    }
    if (phases_.back() == cancel_in_phase_ && value >= 50) cancel_.Set();
  }
  void Beep() override { ++beeps_; }

  static std::string Describe(const std::string& path) {
    return test::OutputOf(
        "ffprobe -v error -show_entries stream=codec_name,sample_rate,bit_rate -of csv=p=0 " +
        path);
  }

  MaterialJobParams params_;
  CEvent cancel_;
  int cancel_in_phase_ = 0;
  std::vector<int> phases_;
  int percent_ = 0;
  int beeps_ = 0;
  std::optional<uintmax_t> sound_at_half_;  // the size of the sound file half-way through the split
};

TEST_F(MaterialJob, MakesAVideoCdThatGivesItsMaterialBack) {
  for (const auto& [recording, variant] : {std::pair{Recording::FfmpegVcd, VideoCdVariant::Type1},
                                           {Recording::MplexVcd, VideoCdVariant::Type2}}) {
    params_.videoCdVariant = variant;
    ASSERT_EQ(Run(ProgramStream(recording), Mpeg1), 0);
    EXPECT_THAT(phases_, ElementsAre(114, 115));
    EXPECT_EQ(percent_, 100);
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(Describe(params_.audioPath), "mp2,44100,224000\n");
    EXPECT_EQ(fs::file_size(params_.systemPath) % 2324 == 0, variant == VideoCdVariant::Type2);

    const std::string ffmpeg = "ffmpeg -v error -i " + params_.systemPath;
    EXPECT_TRUE(test::OutputOf(ffmpeg + " -map 0:v -c copy -f rawvideo -") ==
                test::ReadText(params_.videoPath));
    EXPECT_TRUE(test::OutputOf(ffmpeg + " -map 0:a -c copy -f mp2 -") ==
                test::ReadText(params_.audioPath));
    // Stopping short of the last audio frame keeps ffmpeg from taking the zero byte behind it for
    // a frame.
    for (const char* stream : {" -map 0:v", " -map 0:a -frames:a 150"}) {
      const test::CommandResult decoded = test::RunCommand(ffmpeg + stream + " -f null -");
      EXPECT_EQ(decoded.err, "") << stream;
    }
  }
}

// The sound sectors of a track file whose check, behind the zeros that end their packs, forms a
// start code.
int StartCodesInChecks(const Bytes& track) {
  constexpr size_t kSectorBytes = 2352, kSoundStreamAt = 24 + 15, kCheckBytes = 4;
  // The sectors fill the file behind its header.
  const size_t first = track.size() % kSectorBytes;
  int found = 0;
  for (size_t sector = first; sector + kSectorBytes <= track.size(); sector += kSectorBytes) {
    const uint8_t* end = &track[sector + kSectorBytes - kCheckBytes];
    found += track[sector + kSoundStreamAt] == kAudioStream && end[-2] == 0 && end[-1] == 0 &&
             end[0] == 1 && end[1] >= kSystemHeader;
  }
  return found;
}

TEST_F(MaterialJob, TakesTheSameMaterialFromAVideoCdTrackFile) {
  const std::string stream = test::DiscStream("ntsc-vcd", 20);
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  const Bytes video = ReadBytes(params_.videoPath), audio = ReadBytes(params_.audioPath),
              joined = ReadBytes(params_.systemPath);
  const std::string track = test::VideoCdTrack(stream);
  EXPECT_GE(StartCodesInChecks(ReadBytes(track)), 5);
  ASSERT_EQ(Run(track, Mpeg1), 0);
  EXPECT_TRUE(ReadBytes(params_.videoPath) == video);
  EXPECT_TRUE(ReadBytes(params_.audioPath) == audio);
  EXPECT_TRUE(ReadBytes(params_.systemPath) == joined);
  EXPECT_GT(video.size(), 2000000);
}

// What the damaged length of a system header passes over is read all the same, also where it ends
// in the zero bytes that stuff plain pictures up to the rate.
TEST_F(MaterialJob, LosesNoPictureToADamagedLength) {
  for (const std::string& path :
       {test::DiscStream("ntsc-vcd", 20), test::PlainDiscStream("ntsc-vcd", 20)}) {
    Bytes vcd = ReadBytes(path);
    const size_t header = OffsetsOf(vcd, kSystemHeader).at(0);
    vcd[header + 4] = vcd[header + 5] = 0xFF;
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("in.mpg"), vcd), Mpeg1), 0);
    EXPECT_EQ(test::OutputOf("ffprobe -v error -count_frames -show_entries stream=nb_read_frames "
                             "-of csv=p=0 " +
                             params_.videoPath),
              "600\n")
        << path;
  }
}

// A stream cut inside its first pack, where ffmpeg's muxers write a system header in front of the
// first video packet, gives the whole stream's material.
TEST_F(MaterialJob, TakesAllOfAStreamCutInItsFirstPack) {
  for (const auto& [format, kind] : {std::pair{"mpeg", Mpeg1}, {"vob", Mpeg2}}) {
    const std::string path = test::MuxedStream(format, 4);
    ASSERT_EQ(Run(path, kind), 0);
    const auto material = [&] {
      std::vector<Bytes> files = {ReadBytes(params_.videoPath), ReadBytes(params_.audioPath)};
      if (kind == Mpeg1) files.push_back(ReadBytes(params_.systemPath));
      return files;
    };
    const std::vector<Bytes> whole = material();
    const Bytes stream = ReadBytes(path);
    constexpr size_t kIntoSystemHeader = 17;
    const Bytes cut(stream.begin() + kIntoSystemHeader, stream.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), kind), 0);
    EXPECT_TRUE(material() == whole) << format;
  }
}

// The picture ends with the sound, at 25 pictures a second as at 29.97.
TEST_F(MaterialJob, StampsAVideoCdAtItsPictureRate) {
  for (const char* target : {"pal-vcd", "ntsc-vcd"}) {
    ASSERT_EQ(Run(test::DiscStream(target, 10), Mpeg1), 0);
    double ends[2] = {};
    for (const int stream : {0, 1}) {
      const std::string last =
          test::OutputOf("ffprobe -v error -select_streams " + std::string(stream ? "a" : "v") +
                         " -show_entries packet=pts_time,duration_time -of csv=p=0 " +
                         params_.systemPath + " | sort -t, -n -k1 | tail -n 1");
      double pts = 0, duration = 0;
      ASSERT_EQ(std::sscanf(last.c_str(), "%lf,%lf", &pts, &duration), 2) << last;
      ends[stream] = pts + duration;
    }
    EXPECT_NEAR(ends[0], ends[1], 1 / 25.0) << target;
    EXPECT_NEAR(ends[0], 10 + 1 / 3.0, 0.1) << target;
  }
}

// The checksums of the pictures that ffmpeg decodes from a video.
std::vector<std::string> PicturesOf(const std::string& path) {
  std::istringstream lines(test::OutputOf("ffmpeg -v error -i " + path + " -f framemd5 -"));
  std::vector<std::string> sums;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("#")) sums.push_back(line.substr(line.rfind(',') + 1));
  }
  return sums;
}

// Where the pictures of `video` begin among `pictures`, whose last ones they must be, each once and
// in order; nothing where they are not.
std::optional<int64_t> FirstAmong(const std::string& video,
                                  const std::vector<std::string>& pictures) {
  const std::vector<std::string> shown = PicturesOf(video);
  if (shown.empty() || shown.size() > pictures.size()) return std::nullopt;
  const auto first = pictures.end() - std::ssize(shown);
  if (!std::equal(shown.begin(), shown.end(), first)) return std::nullopt;
  return first - pictures.begin();
}

// Seconds from the start of the sound to each click, in the sound that ffmpeg decodes.
std::vector<double> ClicksOf(const std::string& path) {
  constexpr int kRate = 48000;
  const std::string pcm =
      test::OutputOf("ffmpeg -v error -i " + path + " -f s16le -ac 1 -ar 48000 -");
  std::vector<double> clicks;
  for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
    const int sample = static_cast<int16_t>(uint8_t(pcm[i]) | uint8_t(pcm[i + 1]) << 8);
    const double time = i / 2.0 / kRate;
    if (std::abs(sample) > 8000 && (clicks.empty() || time > clicks.back() + 0.5)) {
      clicks.push_back(time);
    }
  }
  return clicks;
}

// How long after its picture each click sounds, on average, where the first picture of the
// material is `first_picture` of the stream. There is a click at every 30th picture.
double ClickDelay(const std::vector<double>& clicks, int64_t first_picture) {
  constexpr double kPeriod = 1001 / 30000.0;
  double sum = 0;
  for (const double click : clicks) {
    const double shown = first_picture + click / kPeriod;
    sum += click - (30 * std::round(shown / 30) - first_picture) * kPeriod;
  }
  return sum / clicks.size();
}

// Where a stream was cut, or its sound began late, the material's sound still begins with its first
// picture that is shown.
TEST_F(MaterialJob, BeginsTheSoundWithTheFirstPictureShown) {
  for (const auto& [target, kind] : {std::pair{"ntsc-vcd", Mpeg1}, {"ntsc-dvd", Mpeg2}}) {
    SCOPED_TRACE(target);
    ASSERT_EQ(Run(test::ClickStream(target, 8, 0), kind), 0);
    const std::vector<std::string> pictures = PicturesOf(params_.videoPath);
    const double in_step = ClickDelay(ClicksOf(params_.audioPath), 0);
    EXPECT_NEAR(in_step, 0, 0.04);

    // Cut inside a GOP.
    const Bytes late = ReadBytes(test::ClickStream(target, 8, 0.3));
    const Bytes cut(late.begin() + late.size() * 2 / 5, late.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), kind), 0);
    const std::vector<std::string> cut_pictures = PicturesOf(params_.videoPath);
    ASSERT_FALSE(cut_pictures.empty());
    const auto first = std::ranges::find(pictures, cut_pictures[0]);
    ASSERT_NE(first, pictures.end());
    EXPECT_GT(first - pictures.begin(), 30);
    const std::vector<double> clicks = ClicksOf(params_.audioPath);
    EXPECT_GE(clicks.size(), 4);
    EXPECT_NEAR(ClickDelay(clicks, first - pictures.begin()), in_step + 0.3, 0.04);

    if (kind == Mpeg1) {
      std::istringstream stamps(test::OutputOf(
          "ffprobe -v error -select_streams v -show_entries packet=dts -of csv=p=0 " +
          params_.systemPath));
      std::vector<int64_t> decoded;
      for (std::string line; std::getline(stamps, line);) decoded.push_back(std::stoll(line));
      EXPECT_TRUE(std::ranges::adjacent_find(decoded, std::greater_equal()) == decoded.end());
    }
  }
}

// A stream of dark pictures that show their numbers as bits in their top rows, with a click at
// every 30th, of MPEG-1 in GOPs of three pictures as ffmpeg multiplexes it when no disc is named:
// its pictures are so small that one packet holds several GOPs.
std::string SmallGopClickStream() {
  const std::string bits =
      "geq=lum=if(lt(Y\\,16)\\,16+219*mod(floor(N/pow(2\\,floor(X/22)))\\,2)\\,16):cb=128:cr=128";
  const std::string click = "aevalsrc=if(lt(mod(t\\,1.001)\\,0.005)\\,0.8*sin(2*PI*1000*t)\\,0)";
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i " +
      test::Quoted("color=c=black:s=352x240:r=30000/1001:d=8,format=yuv420p," + bits) +
      " -f lavfi -i " + test::Quoted(click + ":s=48000:d=8") +
      " -c:v mpeg1video -b:v 400k -g 3 -bf 0 -c:a mp2 -f mpeg -threads 1 ";
  return test::CachedFixture("small gops.mpg", recipe, [&](const std::string& path) {
    test::OutputOf(recipe + test::Quoted(path));
  });
}

// A stream cut in front of a packet whose stamp is that of a picture that is left out, in front of
// the first sequence header, and that holds the whole first GOP behind it: the first stamp of a
// picture kept is in the next GOP, and the sound still begins with the first picture shown.
TEST_F(MaterialJob, BeginsTheSoundWithTheFirstPictureShownWhereItsGopHasNoStamp) {
  const std::string stream = SmallGopClickStream();
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  const std::vector<std::string> pictures = PicturesOf(params_.videoPath);
  const double in_step = ClickDelay(ClicksOf(params_.audioPath), 0);

  const Bytes whole = ReadBytes(stream);
  const std::vector<size_t> packs = OffsetsOf(whole, kPackStart);
  int cuts = 0;
  for (const FoundPacket& packet : PacketsOf(whole)) {
    const std::vector<size_t> sequences = OffsetsOf(packet.payload, kSequenceHeader);
    const std::vector<size_t> pictures_in = OffsetsOf(packet.payload, kPictureStart);
    if (packet.id != kVideoStream || !packet.pts || sequences.size() < 2 || pictures_in.empty() ||
        pictures_in[0] > sequences[0] || packet.offset < whole.size() / 5) {
      continue;
    }
    // At the pack that holds it, where no other video packet stands in front of it.
    const size_t pack = *std::prev(std::ranges::lower_bound(packs, packet.offset));
    if (OffsetsOf(Bytes(whole.begin() + pack, whole.begin() + packet.offset), kVideoStream).size() >
        0) {
      continue;
    }
    SCOPED_TRACE(pack);
    const Bytes cut(whole.begin() + pack, whole.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), Mpeg1), 0);
    const std::optional<int64_t> first = FirstAmong(params_.videoPath, pictures);
    ASSERT_TRUE(first);
    EXPECT_NEAR(ClickDelay(ClicksOf(params_.audioPath), *first), in_step, 0.04);
    if (++cuts == 3) break;
  }
  EXPECT_EQ(cuts, 3);
}

// A stream of numbered pictures with a click at every 30th, of MPEG-1 with B-pictures as ffmpeg
// multiplexes it when no disc is named: its GOPs are not closed. The path of a read-only file.
std::string OpenGopClickStream() {
  const std::string click =
      "aevalsrc=if(lt(mod(t\\,1.001)\\,0.005)\\,0.8*sin(2*PI*1000*t)\\,0):s=44100:d=8";
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i testsrc=s=352x240:r=30000/1001:d=8 -f lavfi -i " +
      test::Quoted(click) + " -c:v mpeg1video -bf 2 -c:a mp2 -f mpeg -threads 1 ";
  return test::CachedFixture("open gops.mpg", recipe, [&](const std::string& path) {
    test::OutputOf(recipe + test::Quoted(path));
  });
}

// Seconds from the first picture shown to each click of a joined stream, by its stamps.
std::vector<double> ClicksByStamps(const std::string& path) {
  const auto first_time = [&](const std::string& entries) {
    return std::stod(
        test::OutputOf("ffprobe -v error " + entries + " -of csv=p=0 " + path + " | head -n 1"));
  };
  const double sound = first_time("-select_streams a -show_entries stream=start_time");
  const double picture = first_time("-select_streams v -show_entries frame=pts_time");
  std::vector<double> clicks = ClicksOf(path);
  for (double& click : clicks) click += sound - picture;
  return clicks;
}

// The joined stream's sound begins with its first picture shown, as the material's does, also where
// the stream was cut in a GOP that is not closed, whose first B-pictures a decoder does not show.
TEST_F(MaterialJob, JoinsTheSoundInStepWithTheFirstPictureShown) {
  const std::string stream = OpenGopClickStream();
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  const std::vector<std::string> pictures = PicturesOf(params_.videoPath);
  const double uncut = ClickDelay(ClicksByStamps(params_.systemPath), 0);
  const Bytes whole = ReadBytes(stream);
  for (const size_t cut_at : {whole.size() / 5, whole.size() / 2}) {
    SCOPED_TRACE(cut_at);
    const Bytes cut(whole.begin() + cut_at, whole.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), Mpeg1), 0);
    const std::vector<std::string> cut_pictures = PicturesOf(params_.videoPath);
    ASSERT_FALSE(cut_pictures.empty());
    const auto first = std::ranges::find(pictures, cut_pictures[0]);
    ASSERT_NE(first, pictures.end());
    const std::vector<double> clicks = ClicksByStamps(params_.systemPath);
    EXPECT_GE(clicks.size(), 3);
    EXPECT_NEAR(ClickDelay(clicks, first - pictures.begin()), uncut, 0.04);
  }
}

// The stamps of the stream's packets of `id`, moved on by `ticks`.
Bytes WithStampsMoved(Bytes stream, uint8_t id, int64_t ticks) {
  for (const FoundPacket& packet : PacketsOf(stream)) {
    if (packet.id != id || !packet.pts) continue;
    SetTimeAt(stream, packet.pts_offset, *packet.pts + ticks);
    if (packet.dts) SetTimeAt(stream, packet.pts_offset + 5, *packet.dts + ticks);
  }
  return stream;
}

// Sound that begins farther from the picture than a few seconds tells of a cut in one of the
// streams, also where a stray picture packet is stamped with the sound: the sound stays as it is.
// Nearer, the sound follows the stamps.
TEST_F(MaterialJob, FollowsTheStampsOnlyAsFarAsTheSoundHeldForThem) {
  const std::string stream = test::DiscStream("ntsc-vcd", 10);
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  const Bytes sound = ReadBytes(params_.audioPath);
  constexpr int64_t kMinute = 60 * kTicksPerSecond;
  for (const auto& [moved, ticks] : {std::pair{kVideoStream, kMinute}, {kAudioStream, kMinute}}) {
    Bytes far = WithStampsMoved(ReadBytes(stream), moved, ticks);
    const std::vector<FoundPacket> packets = PacketsOf(far);
    const auto first = [&](uint8_t id) {
      return *std::ranges::find(packets, id, &FoundPacket::id);
    };
    const Bytes stray =
        Packet(Mpeg1, kVideoStream, Picture(0, PictureType::Intra), first(kAudioStream).pts);
    far.insert(far.begin() + first(kVideoStream).offset, stray.begin(), stray.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("far.mpg"), far), Mpeg1), 0) << int(moved);
    EXPECT_TRUE(ReadBytes(params_.audioPath) == sound) << int(moved);
  }

  // mplex carries a DVD's pictures more than a second ahead of its sound, so that the first stamps
  // of a cut stream lie so far apart.
  const double in_step = [&] {
    EXPECT_EQ(Run(test::ClickStream("ntsc-dvd", 8, 0), Mpeg2), 0);
    return ClicksOf(params_.audioPath).at(0);
  }();
  for (const auto& [sound_late, first_click] : {std::pair{1.3, 1.3}, {-1.3, 2.002 - 1.3}}) {
    ASSERT_EQ(Run(test::ClickStream("ntsc-dvd", 8, sound_late), Mpeg2), 0);
    const std::vector<double> clicks = ClicksOf(params_.audioPath);
    ASSERT_FALSE(clicks.empty());
    EXPECT_NEAR(clicks[0], in_step + first_click, 0.04) << sound_late;
  }
}

// A stream of numbered pictures with a click at every 30th, whose GOPs are `gop` pictures long and
// begin with a sequence header only at every GOP; `options` name the rest. The path of a read-only
// file.
std::string LongGopClickStream(int seconds, int gop, const std::string& options) {
  const std::string length = ":d=" + std::to_string(seconds);
  const std::string click =
      "aevalsrc=if(lt(mod(t\\,1.001)\\,0.005)\\,0.8*sin(2*PI*1000*t)\\,0):s=48000" + length;
  const std::string recipe = "ffmpeg -v error -y -f lavfi -i testsrc=s=352x240:r=30000/1001" +
                             length + " -f lavfi -i " + test::Quoted(click) + " " + options +
                             " -bf 2 -g " + std::to_string(gop) +
                             " -sc_threshold 1000000000 -threads 1 ";
  return test::CachedFixture("long gops.mpg", recipe, [&](const std::string& path) {
    test::OutputOf(recipe + test::Quoted(path));
  });
}

// Seconds of the sound that ffmpeg decodes.
double SecondsOf(const std::string& path) {
  constexpr int kRate = 48000;
  return std::stod(test::OutputOf("ffmpeg -v error -i " + path + " -f s16le -ac 1 -ar " +
                                  std::to_string(kRate) + " - | wc -c")) /
         (2 * kRate);
}

// A stream cut seconds in front of its next sequence header, in a GOP of several seconds: the sound
// is held until the first picture shown tells where it begins, and begins with it.
TEST_F(MaterialJob, HoldsTheSoundForTheFirstPictureOfALongGop) {
  constexpr double kPeriod = 1001 / 30000.0;
  const struct {
    std::string stream;
    StreamKind kind;
    int gop;
  } cases[] = {
      {LongGopClickStream(12, 150, "-target ntsc-dvd -c:a mp2 -b:a 224k"), Mpeg2, 150},
      {LongGopClickStream(18, 240, "-c:v mpeg1video -b:v 1M -c:a mp2 -f mpeg"), Mpeg1, 240},
  };
  for (const auto& [stream, kind, gop] : cases) {
    SCOPED_TRACE(gop);
    ASSERT_EQ(Run(stream, kind), 0);
    const std::vector<std::string> pictures = PicturesOf(params_.videoPath);
    const double in_step = ClickDelay(ClicksOf(params_.audioPath), 0);
    const double sound_over = SecondsOf(params_.audioPath) - pictures.size() * kPeriod;

    // A second into the first GOP, so that the next sequence header lies 4 or 7 s on.
    const Bytes whole = ReadBytes(stream);
    const std::vector<FoundPacket> packets = PacketsOf(whole);
    const auto video = [](const FoundPacket& packet) {
      return packet.id == kVideoStream && packet.pts;
    };
    const int64_t first_pts = *std::ranges::find_if(packets, video)->pts;
    const auto cut_at = std::ranges::find_if(packets, [&](const FoundPacket& packet) {
      return video(packet) && *packet.pts >= first_pts + kTicksPerSecond;
    });
    ASSERT_NE(cut_at, packets.end());
    const Bytes cut(whole.begin() + cut_at->offset, whole.end());
    ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), kind), 0);
    const std::vector<std::string> cut_pictures = PicturesOf(params_.videoPath);
    ASSERT_FALSE(cut_pictures.empty());
    const auto first = std::ranges::find(pictures, cut_pictures[0]);
    ASSERT_NE(first, pictures.end());
    EXPECT_GE(first - pictures.begin(), gop - 2);
    EXPECT_NEAR(ClickDelay(ClicksOf(params_.audioPath), first - pictures.begin()), in_step, 0.04);
    EXPECT_NEAR(SecondsOf(params_.audioPath) - cut_pictures.size() * kPeriod, sound_over, 0.1);
  }
}

// A first picture whose temporal reference is damaged tells of no shift that the split would make:
// the joined stream's sound is not moved by it either.
TEST_F(MaterialJob, JoinsTheSoundWhereItIsForADamagedFirstPicture) {
  const std::string stream = test::DiscStream("ntsc-vcd", 1);
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  const uintmax_t undamaged = fs::file_size(params_.systemPath);

  Bytes damaged = ReadBytes(stream);
  const FoundPacket first = PacketsOf(damaged).at(0);
  ASSERT_EQ(first.id, kVideoStream);
  const std::vector<size_t> pictures = OffsetsOf(first.payload, kPictureStart);
  ASSERT_FALSE(pictures.empty());
  constexpr size_t kTemporalReferenceBytes = 2;
  ASSERT_LE(pictures[0] + 4 + kTemporalReferenceBytes, first.payload.size());
  uint8_t* reference = &damaged[first.payload_offset + pictures[0] + 4];
  reference[0] = 0xFF;
  reference[1] |= 0xC0;
  ASSERT_EQ(Run(test::WriteBytes(test::TempPath("damaged.mpg"), damaged), Mpeg1), 0);
  EXPECT_LE(fs::file_size(params_.systemPath), undamaged * 3 / 2);
}

// Leaves out the stamp of an MPEG-1 packet as a multiplexer does that writes none: the stamp
// becomes stuffing in front of the packet's buffer fields, and the packet keeps its length.
void LeaveOutStamp(Bytes& stream, const FoundPacket& packet) {
  constexpr size_t kBufferFieldBytes = 2;
  const size_t buffer_fields = packet.pts_offset - kBufferFieldBytes;
  const bool has_buffer_fields = stream[buffer_fields] >> 6 == 1;
  Bytes header(4, 0xFF);
  if (has_buffer_fields) {
    header.insert(header.end(), &stream[buffer_fields], &stream[packet.pts_offset]);
  }
  header.push_back(0x0F);
  std::ranges::copy(header,
                    stream.begin() + (has_buffer_fields ? buffer_fields : packet.pts_offset));
}

// A VideoCD's sound alone, whose packets carry no stamp after the first, as some files are made.
std::string SoundStampedOnce(int seconds) {
  const std::string recipe = "ffmpeg -v error -y -f lavfi -i sine=d=" + std::to_string(seconds) +
                             " -target ntsc-vcd -vn -threads 1 ";
  return test::CachedFixture("stamped once.mpg", recipe, [&](const std::string& path) {
    test::OutputOf(recipe + test::Quoted(path));
    Bytes stream = ReadBytes(path);
    bool first = true;
    for (const FoundPacket& packet : PacketsOf(stream)) {
      if (packet.id != kAudioStream || !packet.pts || std::exchange(first, false)) continue;
      LeaveOutStamp(stream, packet);
    }
    test::WriteBytes(path, stream);
  });
}

// Sound is held for the picture by its bytes too, not only by its stamps: the sound file grows as
// the stream is split, and holds all of it in the end.
TEST_F(MaterialJob, HoldsSoundWithoutStampsOnlyAFewSeconds) {
  const std::string stream = SoundStampedOnce(30);
  const std::vector<FoundPacket> packets = PacketsOf(ReadBytes(stream));
  EXPECT_EQ(std::ranges::count_if(packets, [](const FoundPacket& p) { return p.pts.has_value(); }),
            1);
  ASSERT_EQ(Run(stream, Mpeg1), 0);
  ASSERT_TRUE(sound_at_half_);
  EXPECT_GT(*sound_at_half_, 200000);
  EXPECT_NEAR(fs::file_size(params_.audioPath), 30 * 224000 / 8, 20000);
}

// A VideoCD stream of numbered pictures with a click at every 30th, of sound coded so, whose sound
// packets keep their stamps only in every fifth one, as multiplexers that stamp sound no more often
// than they must write it.
std::string SoundStampedSeldom(const std::string& sound_coding) {
  const std::string click = "aevalsrc=if(lt(mod(t\\,1.001)\\,0.005)\\,0.8*sin(2*PI*1000*t)\\,0)";
  const std::string recipe =
      "ffmpeg -v error -y -f lavfi -i testsrc=s=352x240:r=30000/1001:d=8 -f lavfi -i " +
      test::Quoted(click + ":s=48000:d=8") + " -target ntsc-vcd -bf 2 " + sound_coding +
      " -threads 1 ";
  const std::string key = recipe + "with a stamp in every fifth sound packet";
  return test::CachedFixture("stamped seldom.mpg", key, [&](const std::string& path) {
    test::OutputOf(recipe + test::Quoted(path));
    Bytes stream = ReadBytes(path);
    int stamped = 0;
    for (const FoundPacket& packet : PacketsOf(stream)) {
      if (packet.id == kAudioStream && packet.pts && stamped++ % 5 != 0) {
        LeaveOutStamp(stream, packet);
      }
    }
    test::WriteBytes(path, stream);
  });
}

// Where a cut stream's first sound packet has no stamp, the sound is placed by the first stamp that
// comes, counted back by the frames that the decoder plays in front of it; also where the frames
// carry a check.
TEST_F(MaterialJob, PlacesTheSoundByTheFirstStampThatComes) {
  for (const std::string coding : {"", "-c:a libtwolame -error_protection 1 -b:a 224k"}) {
    SCOPED_TRACE(coding);
    const std::string stream = SoundStampedSeldom(coding);
    ASSERT_EQ(Run(stream, Mpeg1), 0);
    const std::vector<std::string> pictures = PicturesOf(params_.videoPath);
    const double in_step = ClickDelay(ClicksOf(params_.audioPath), 0);

    // Cut inside the pack in front of one of the sound packets without a stamp.
    const Bytes whole = ReadBytes(stream);
    const std::vector<FoundPacket> packets = PacketsOf(whole);
    for (const size_t part : {1, 2, 3}) {
      const auto unstamped = std::ranges::find_if(
          packets.begin() + packets.size() * part / 5, packets.end(),
          [](const FoundPacket& packet) { return packet.id == kAudioStream && !packet.pts; });
      ASSERT_NE(unstamped, packets.end());
      constexpr size_t kIntoPackBefore = 100 + 12;
      const Bytes cut(whole.begin() + unstamped->offset - kIntoPackBefore, whole.end());
      ASSERT_EQ(Run(test::WriteBytes(test::TempPath("cut.mpg"), cut), Mpeg1), 0);
      const std::optional<int64_t> first = FirstAmong(params_.videoPath, pictures);
      ASSERT_TRUE(first);
      const std::vector<double> clicks = ClicksOf(params_.audioPath);
      EXPECT_GE(clicks.size(), 2);
      EXPECT_NEAR(ClickDelay(clicks, *first), in_step, 0.04) << part;
    }
  }
}

TEST_F(MaterialJob, MakesAWavFileFromMpeg2) {
  const std::string input = ProgramStream(Recording::FfmpegDvd);
  ASSERT_EQ(Run(input, Mpeg2), 0);
  EXPECT_THAT(phases_, ElementsAre(114, 115));
  EXPECT_EQ(Describe(params_.audioPath), "pcm_s16le,48000,1536000\n");
  EXPECT_EQ(fs::file_size(params_.audioPath),
            44 + PayloadOf(ReadBytes(input), kAudioStream).size() / 672 * 4608);
  EXPECT_FALSE(fs::exists(params_.systemPath));
}

TEST_F(MaterialJob, ACancelLeavesFinishedShorterFiles) {
  const std::string vcd = ProgramStream(Recording::FfmpegVcd);
  params_.videoCdVariant = VideoCdVariant::Type2;
  ASSERT_EQ(Run(vcd, Mpeg1), 0);
  const std::string video = test::ReadText(params_.videoPath),
                    joined = test::ReadText(params_.systemPath);
  const auto expect_front_of = [](const std::string& whole, const std::string& path) {
    EXPECT_TRUE(whole.starts_with(test::ReadText(path)));
    EXPECT_NEAR(fs::file_size(path), whole.size() / 2.0, whole.size() / 4.0);
  };

  cancel_in_phase_ = 115;
  EXPECT_EQ(Run(vcd, Mpeg1), 0);
  expect_front_of(joined, params_.systemPath);
  EXPECT_EQ(fs::file_size(params_.systemPath) % 2324, 0);

  cancel_in_phase_ = 114;
  EXPECT_EQ(Run(vcd, Mpeg1), 0);
  EXPECT_THAT(phases_, ElementsAre(114));
  expect_front_of(video, params_.videoPath);
  EXPECT_EQ(fs::file_size(params_.systemPath), 0);

  EXPECT_EQ(Run(ProgramStream(Recording::FfmpegDvd), Mpeg2), 0);
  const Bytes wav = ReadBytes(params_.audioPath);
  EXPECT_NEAR(wav.size(), 2 * 192000, 192000);
  EXPECT_EQ(wav[40] | wav[41] << 8 | wav[42] << 16, wav.size() - 44);
}

TEST_F(MaterialJob, AFullDiskFailsItWhereverItStrikes) {
  const std::string vcd = ProgramStream(Recording::FfmpegVcd),
                    dvd = ProgramStream(Recording::FfmpegDvd);
  const auto run_with_room = [&](const std::string& input, StreamKind kind, uint64_t room) {
    const test::FullDisk full(room);
    return Run(input, kind);
  };
  ASSERT_EQ(Run(vcd, Mpeg1), 0);
  const uint64_t video = fs::file_size(params_.videoPath),
                 joined = fs::file_size(params_.systemPath);
  for (const uint64_t room : {uint64_t{0}, video / 2, video - 1, video, joined - 1}) {
    EXPECT_EQ(run_with_room(vcd, Mpeg1, room), 30) << room;
    EXPECT_EQ(phases_.size(), room < video ? 1 : 2) << room;
  }
  ASSERT_EQ(Run(dvd, Mpeg2), 0);
  EXPECT_EQ(run_with_room(dvd, Mpeg2, fs::file_size(params_.audioPath) - 1), 30);
}

TEST_F(MaterialJob, PassesFailuresOnAsTheyAre) {
  EXPECT_EQ(Run(test::TempPath("gone.mpg"), Mpeg1), os::kErrorFileNotFound);
  EXPECT_EQ(beeps_, 0);

  Prepare(ProgramStream(Recording::FfmpegVcd), Mpeg1);
  fs::remove(params_.systemPath);
  EXPECT_EQ(MaterialJobThread(params_), os::kErrorFileNotFound);

  const std::string input = test::TempPath("in.mpg");
  EXPECT_EQ(Run(test::WriteBytes(input, Packet(Mpeg1, kAudioStream, Bytes(99, 1))), Mpeg1),
            kErrorSoundNotConverted);
  EXPECT_EQ(beeps_, 1);
  const Bytes picture = Joined({SequenceHeader(352, 240), Picture(0)});
  EXPECT_EQ(Run(test::WriteBytes(input, Packet(Mpeg1, kVideoStream, picture)), Mpeg1), 0);
  // A picture without its sequence header is none that a decoder could show.
  EXPECT_EQ(Run(test::WriteBytes(input, Packet(Mpeg1, kVideoStream, Picture(0))), Mpeg1),
            kErrorNotAStream);
  // Material of neither picture nor sound is no success.
  EXPECT_EQ(Run(test::WriteBytes(input, {}), Mpeg1), kErrorNotAStream);
  const Bytes empty_packet = Joined({PackHeader(Mpeg1), Packet(Mpeg1, kVideoStream, {})});
  EXPECT_EQ(Run(test::WriteBytes(input, empty_packet), Mpeg1), kErrorNotAStream);
  EXPECT_EQ(beeps_, 1);
}

TEST_F(MaterialJob, FailsWhereTheInputHasSoundButNoneBecomesMaterial) {
  using test::Sound;
  const std::pair<Sound, os::ErrorCode> cases[] = {
      {Sound::None, 0},
      {Sound::Layer3, kErrorSoundNotConverted},
      {Sound::HalfRate, kErrorSoundNotConverted},
      {Sound::DamagedCrc, kErrorSoundNotConverted},
      {Sound::Ac3, kErrorSoundNotMpeg},
      {Sound::Lpcm, kErrorSoundNotMpeg},
  };
  for (const auto& [sound, result] : cases) {
    EXPECT_EQ(Run(ProgramStream(sound), Mpeg2), result) << static_cast<int>(sound);
  }
  // Some of it is enough.
  EXPECT_EQ(Run(ProgramStream(Sound::Layer2AndAc3), Mpeg2), 0);
  EXPECT_GT(fs::file_size(params_.audioPath), 44 + 96000);
}

TEST_F(MaterialJob, TruncatedAndScrambledStreamsEndWithAResult) {
  std::mt19937 random;
  for (const Recording recording : {Recording::MplexVcd, Recording::FfmpegDvd}) {
    const Bytes clean = ReadBytes(ProgramStream(recording));
    for (int round = 0; round < 20; ++round) {
      Bytes stream(clean.begin(), clean.begin() + 100 + random() % 150000);
      for (int i = 0; i < 10 * round; ++i) {
        const size_t at = random() % (stream.size() - 5);
        const uint8_t damage[] = {0, 0, 1, static_cast<uint8_t>(0xB0 + random() % 0x31),
                                  static_cast<uint8_t>(random() % 4)};
        stream[at] = random();
        if (i % 4 == 0) std::ranges::copy(damage, &stream[at]);
      }
      EXPECT_THAT(Run(test::WriteBytes(test::TempPath("in.mpg"), stream), Mpeg1),
                  testing::AnyOf(0, kErrorSoundNotConverted, kErrorNotAStream));
    }
  }
}

TEST(MaterialFiles, TakesTitlesFromNames) {
  for (const auto& [path, title] : {std::pair{"/a.b/take 1.mpg", "take 1"},
                                    {"take.1 a", "take.1 a"},
                                    {"/x/.mpg", ""},
                                    {"/a.b/c", "c"},
                                    {"..", ".."},
                                    {"12:30.a.b", "12:30.a"}}) {
    EXPECT_EQ(path_get_title(path), title);
  }
}

TEST(MaterialFiles, NumbersFoldersPastWhateverHasTheName) {
  const std::string parent = test::TempPath() + "/";
  test::WriteText(parent + "DVD素材2", "a file");
  EXPECT_EQ(CreateMaterialFolder(parent, Mpeg2), parent + "DVD素材1/");
  EXPECT_EQ(CreateMaterialFolder(parent, Mpeg2), parent + "DVD素材3/");
  EXPECT_EQ(CreateMaterialFolder(parent, Mpeg1), parent + "VideoCD素材1/");
}

TEST(MaterialFiles, NamesTheFileThatCannotBeCreated) {
  const std::string folder = test::TempPath() + "/";
  MaterialJobParams params;
  fs::create_directory(folder + "a.mpa");
  fs::create_directory(folder + "b.mpg");
  EXPECT_EQ(CreateMaterialFiles(folder, "a", Mpeg1, params), MaterialFile::Audio);
  EXPECT_EQ(CreateMaterialFiles(folder, "b", Mpeg1, params), MaterialFile::System);
  EXPECT_EQ(CreateMaterialFiles(folder, "b", Mpeg2, params), std::nullopt);
  EXPECT_EQ(CreateMaterialFiles(folder, std::string(250, 'c'), Mpeg2, params), MaterialFile::Video);
}

}  // namespace
}  // namespace stream_tool
