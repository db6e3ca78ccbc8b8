// Makes the album that a new user starts with: three clips and a piece of music.

#include <QGuiApplication>
#include <iostream>

#include "audio_codec/pcm_file.h"
#include "companions/footage/footage.h"
#include "platform/ui/graphics.h"

namespace companions {
namespace {

constexpr int kClipFrames = 300;
constexpr QSize kClipSize(640, 480);
constexpr engine::MpegValues kClipCoding{
    .video_bit_rate = 3'000'000, .frame_rate_code = 4, .audio_bit_rate_index = 5};

// The factor 1.0 makes this a floating-point division, so the frames within a second get moments
// of their own.
double SecondsOf(int frame) { return 1.0 * media::FrameToTime(frame) / media::kSecond; }

bool WriteClip(Scene scene, const std::string& path) {
  const auto draw = [scene](int frame) {
    return ui::ToDib(DrawScene(scene, SecondsOf(frame), kClipSize));
  };
  // The same SecondsOf times the pictures and sets the length of the sound, so both cover the same
  // 300 frames and stay in step.
  Footage footage(kClipFrames, media::kFramePeriod, draw,
                  SoundOfScene(scene, SecondsOf(kClipFrames)));
  engine::COutputGraphBuilder builder;
  const auto format = engine::OutputFormat::Of({kClipSize.width(), kClipSize.height()}, kSoundRate);
  // Building has to succeed before the graph is run; a failure at any step ends the chain.
  return format && builder.BuildMpeg2Graph(path, *format, footage, kClipCoding) &&
         RunToEnd(builder);
}

bool WriteMusic(const std::string& path) {
  using namespace audio_codec;
  const Sound music = MusicBoxWaltz();
  OutputFile file;
  // The order matters: create the file, write the samples, then finish it with their format and
  // length. That length counts stereo frames, hence half the number of values.
  return PcmFile_Create(path, file, PcmFileKind::Wav) == PcmFileResult::Ok &&
         file.Write(
             {reinterpret_cast<const uint8_t*>(music.data()), music.size() * sizeof music[0]}) &&
         PcmFile_Finish(file, PcmFileKind::Wav, {kSoundRate, 16, 2, ByteOrder::LittleEndian},
                        music.size() / 2) == PcmFileResult::Ok;
}

bool WriteAlbum(const std::string& folder) {
  // Stops at the first failure and leaves the files already written. The leading digits keep the
  // entries in this order when they are sorted by name.
  return WriteClip(Scene::Hills, folder + "/1 高原の気球.mpg") &&
         WriteClip(Scene::Sea, folder + "/2 夕焼けの海.mpg") &&
         WriteClip(Scene::Fireworks, folder + "/3 夜の花火.mpg") &&
         WriteMusic(folder + "/4 オルゴール.wav");
}

}  // namespace
}  // namespace companions

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: make_sample_album FOLDER\n";
    // Exit code 2 means wrong usage, 1 a failed write.
    return 2;
  }
  if (companions::WriteAlbum(argv[1])) return 0;
  std::cerr << "cannot write the album into " << argv[1] << '\n';
  return 1;
}
