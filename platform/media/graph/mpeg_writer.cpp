#include "platform/media/graph/mpeg_writer.h"

#include <algorithm>

#include "platform/media/graph/movie_recipe.h"

namespace media {
namespace {

constexpr AVRational kFrameRates[] = {{24000, 1001}, {24, 1}, {25, 1},       {30000, 1001},
                                      {30, 1},       {50, 1}, {60000, 1001}, {60, 1}};
constexpr int kAudioKilobits[] = {64, 96, 112, 128, 160, 192, 224, 256, 320, 384};

constexpr int kLowestBitRate = 10'000;
constexpr int kHighestBitRate = 100'000'000;
constexpr int kShortestSide = 16;
constexpr int kLongestSide = 4095;

// The decoder's buffer in bits, as VideoCD and DVD players have it.
constexpr int kVideoCdBuffer = 40 * 1024 * 8;
constexpr int kDvdBuffer = 224 * 1024 * 8;

constexpr int kVideoCdPackSize = 2324;
constexpr int kVideoCdMuxRate = 2352 * 75 * 8;
constexpr int kVideoCdPreloadMicroseconds = 440'000;
constexpr int kLongestDelayMicroseconds = 700'000;

constexpr int kMacroblockSide = 16;

int MacroblocksIn(int dots) { return (dots + kMacroblockSide - 1) / kMacroblockSide; }
int MacroblocksOf(os::Size size) { return MacroblocksIn(size.width) * MacroblocksIn(size.height); }

// The plainest groups of pictures, of one unchanging colour, take about three bits a macroblock
// and a frame at the coarsest quantiser. Less than this cannot keep to the rate at all.
constexpr double kFewestBitsPerMacroblock = 4;

// At a constant rate a picture's header holds the delay before it is decoded, which the stream
// can give only up to this time. The busiest pictures seen take some 630 bits a macroblock even
// at the coarsest quantiser; a constant rate needs room for more than twice as many in that time.
constexpr double kLongestVbvDelaySeconds = 0xFFFF / 90'000.0;
constexpr double kMostBitsPerMacroblock = 1536;

// The encoder writes a picture and the stuffing that a constant rate adds to it into one packet.
// Where one thread encodes the whole picture, the packet has room for some 10,000 bytes and 64
// a macroblock beyond what the picture itself takes, and the stuffing must leave 50 of them.
// Slices encoded side by side have packets of 3,100 bytes a macroblock, where the stuffing up to
// 48 bits a dot always fits. MPEG-1 can begin a slice only on the first 175 rows of macroblocks,
// so a taller picture is encoded whole.
constexpr double kPacketBytes = 10'000 - 64;
constexpr double kPacketBytesPerMacroblock = 64;
constexpr double kBytesLeftAfterStuffing = 50;
constexpr int kMpeg1SliceRows = 175;

bool StuffingFits(const AVCodecContext& encoder, bool mpeg2) {
  if (encoder.thread_count > 1 && (mpeg2 || MacroblocksIn(encoder.height) <= kMpeg1SliceRows))
    return true;
  const double stuffing = encoder.rc_max_rate / av_q2d(encoder.framerate) / 8;
  return stuffing + kBytesLeftAfterStuffing <=
         kPacketBytes + kPacketBytesPerMacroblock * MacroblocksOf({encoder.width, encoder.height});
}

class MpegRecipe final : public MovieRecipe {
 public:
  explicit MpegRecipe(const MpegEncoderSettings& settings) : settings_(settings) {}

  Owned<AVCodecContext> OpenVideoEncoder(const VideoInfo& video) const override {
    const os::Size size{video.header.biWidth, video.header.biHeight};
    if (std::min(size.width, size.height) < kShortestSide ||
        std::max(size.width, size.height) > kLongestSide) {
      return nullptr;
    }
    const bool mpeg2 = settings_.kind == MpegStreamKind::Mpeg2;
    const AVRational rate = kFrameRates[settings_.frame_rate_code - 1];
    if (settings_.video_bit_rate / av_q2d(rate) / MacroblocksOf(size) < kFewestBitsPerMacroblock)
      return nullptr;
    auto encoder = NewVideoEncoder(mpeg2 ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG1VIDEO,
                                   AV_PIX_FMT_YUV420P, size, rate);
    if (!encoder) return nullptr;
    encoder->gop_size = settings_.group_length;
    encoder->max_b_frames = settings_.reference_distance - 1;
    // Groups keep their length through cuts.
    av_opt_set_int(encoder->priv_data, "sc_threshold", INT32_MAX, 0);
    SetConstantRate(*encoder);
    return OpenEncoder(std::move(encoder));
  }

  Owned<AVCodecContext> OpenAudioEncoder(const WAVEFORMATEX& audio) const override {
    auto encoder = NewAudioEncoder(AV_CODEC_ID_MP2, audio);
    if (!encoder || encoder->sample_rate != settings_.sample_rate) return nullptr;
    encoder->bit_rate = int64_t{1000} * kAudioKilobits[settings_.audio_bit_rate_index];
    return OpenEncoder(std::move(encoder));
  }

  const char* container() const override {
    if (settings_.kind == MpegStreamKind::VideoCd) return "vcd";
    return settings_.kind == MpegStreamKind::Mpeg2 ? "vob" : "mpeg";
  }

  void SetUpContainer(AVFormatContext& container) const override {
    container.max_delay = kLongestDelayMicroseconds;
    if (settings_.kind != MpegStreamKind::VideoCd) return;
    container.packet_size = kVideoCdPackSize;
    av_opt_set_int(container.priv_data, "muxrate", kVideoCdMuxRate, 0);
    av_opt_set_int(container.priv_data, "preload", kVideoCdPreloadMicroseconds, 0);
  }

 private:
  void SetConstantRate(AVCodecContext& encoder) const {
    const int rate = settings_.video_bit_rate;
    encoder.bit_rate = encoder.rc_max_rate = rate;
    encoder.rc_buffer_size =
        settings_.kind == MpegStreamKind::VideoCd
            ? kVideoCdBuffer
            : std::max(std::clamp(rate / 3, kVideoCdBuffer, kDvdBuffer), rate / 10);
    encoder.rc_initial_buffer_occupancy = encoder.rc_buffer_size / 4 * 3;

    // The encoder has no room to stuff a tiny picture up to a huge rate, nor a small one that is
    // encoded whole up to a high rate. Nor can it give a large picture at a low rate its delay; it
    // would end the process over a busy one. All keep to the rate as its most.
    constexpr double kMostBitsPerDot = 48;
    const int macroblocks = MacroblocksOf({encoder.width, encoder.height});
    if (rate / av_q2d(encoder.framerate) < kMostBitsPerDot * encoder.width * encoder.height &&
        rate * kLongestVbvDelaySeconds / macroblocks > kMostBitsPerMacroblock &&
        StuffingFits(encoder, settings_.kind == MpegStreamKind::Mpeg2)) {
      encoder.rc_min_rate = rate;
    }
  }

  const MpegEncoderSettings settings_;
};

}  // namespace

HRESULT MpegWriter::SetSettings(const MpegEncoderSettings& settings) {
  if (settings.frame_rate_code < 1 || settings.frame_rate_code > std::ssize(kFrameRates) ||
      settings.audio_bit_rate_index < 0 ||
      settings.audio_bit_rate_index >= std::ssize(kAudioKilobits) ||
      settings.video_bit_rate < kLowestBitRate || settings.video_bit_rate > kHighestBitRate) {
    return E_INVALIDARG;
  }
  SetRecipe(std::make_unique<MpegRecipe>(settings));
  return S_OK;
}

}  // namespace media
