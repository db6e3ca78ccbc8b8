/*
 * Chooses how an AVI file is encoded. A compressor's name leads through FindCodec to a table
 * entry, from which an AviRecipe opens the encoders and configures the container. AviWriter starts
 * with the uncompressed recipe, and SetCompressor replaces it.
 */
#include "platform/media/graph/avi_writer.h"

#include <algorithm>

#include "platform/media/graph/compressors.h"
#include "platform/media/graph/movie_recipe.h"

namespace media {
namespace {

struct AviCodec {
  std::string_view display_name;
  AVCodecID id;
  AVPixelFormat pixels;
  int quantiser = 0;  // 0 where the codec has no quality to choose.
};

// Names are shared with kCodecs by position, so the first three entries of both tables must stay
// in step.
constexpr VideoCompressor kCompressors[] = {{"Motion JPEG", "compressor:mjpeg"},
                                            {"MPEG-4", "compressor:mpeg4"},
                                            {"HuffYUV (可逆圧縮)", "compressor:huffyuv"}};

constexpr AviCodec kUncompressed{"", AV_CODEC_ID_RAWVIDEO, AV_PIX_FMT_BGR24};
constexpr AviCodec kCodecs[] = {
    {kCompressors[0].display_name, AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ420P, 2},
    {kCompressors[1].display_name, AV_CODEC_ID_MPEG4, AV_PIX_FMT_YUV420P, 3},
    {kCompressors[2].display_name, AV_CODEC_ID_HUFFYUV, AV_PIX_FMT_RGB24},
    {AviWriter::kDvEncoder, AV_CODEC_ID_DVVIDEO, AV_PIX_FMT_YUV411P}};

// Each gigabyte of the file takes 16 bytes of this.
constexpr int kMasterIndexSize = 32 * 1024;

const AviCodec* FindCodec(std::string_view display_name) {
  const auto codec = std::ranges::find(kCodecs, display_name, &AviCodec::display_name);
  return codec == std::end(kCodecs) ? nullptr : codec;
}

AVRational RateOf(Time period) {
  constexpr int kLargestMpeg4Term = 65535;
  // The usual period is a rounded number, so it is mapped to the exact 30000/1001, as is an
  // unknown period of 0. Others are inverted: kSecond / 25 gives 25/1. Terms above the limit are
  // replaced by the nearest fraction that fits.
  AVRational rate{30000, 1001};
  if (period != 0 && period != kFramePeriod)
    av_reduce(&rate.num, &rate.den, kSecond, period, kLargestMpeg4Term);
  return rate;
}

class AviRecipe final : public MovieRecipe {
 public:
  explicit AviRecipe(const AviCodec& codec) : codec_(codec) {}

  Owned<AVCodecContext> OpenVideoEncoder(const VideoInfo& video) const override {
    auto encoder =
        NewVideoEncoder(codec_.id, codec_.pixels, {video.header.biWidth, video.header.biHeight},
                        RateOf(video.time_per_frame));
    if (!encoder) return nullptr;
    if (codec_.id == AV_CODEC_ID_RAWVIDEO) encoder->thread_count = 1;
    if (codec_.quantiser != 0) {
      encoder->flags |= AV_CODEC_FLAG_QSCALE;
      // FFmpeg expects the quality in lambda units, 118 to a quantiser step, so 2 becomes 236. The
      // flag makes the encoder hold that quality instead of a bit rate.
      encoder->global_quality = codec_.quantiser * FF_QP2LAMBDA;
    }
    return OpenEncoder(std::move(encoder));
  }

  Owned<AVCodecContext> OpenAudioEncoder(const WAVEFORMATEX& audio) const override {
    return OpenEncoder(NewAudioEncoder(AV_CODEC_ID_PCM_S16LE, audio));
  }

  const char* container() const override { return "avi"; }

  void SetUpContainer(AVFormatContext& container) const override {
    // Both are private options of the AVI muxer and have to be set before the header is written.
    av_opt_set_int(container.priv_data, "reserve_index_space", kMasterIndexSize, 0);
    // Uncompressed rows are stored bottom-up, which is what every player knows.
    av_opt_set_int(container.priv_data, "flipped_raw_rgb", codec_.id == AV_CODEC_ID_RAWVIDEO, 0);
  }

 private:
  // Not owned: the entry must outlive the recipe, as those of the constant tables do.
  const AviCodec& codec_;
};

}  // namespace

std::span<const VideoCompressor> VideoCompressors() { return kCompressors; }

bool TestVideoCompressor(std::string_view display_name) {
  const AviCodec* codec = FindCodec(display_name);
  // A known name is not enough, since an FFmpeg build may lack the encoder. One is really opened,
  // then discarded.
  return codec && AviRecipe(*codec).OpenVideoEncoder({kFramePeriod, os::Rgb24Header(320, 240)});
}

AviWriter::AviWriter() : FileWriter("Input 01", "Input 02") {
  SetRecipe(std::make_unique<AviRecipe>(kUncompressed));
}

HRESULT AviWriter::SetCompressor(std::string_view display_name) {
  const AviCodec* codec = FindCodec(display_name);
  if (!codec) return E_INVALIDARG;
  // Reached only with a known name, so a failure keeps the earlier recipe. Encoders that are
  // already open do not follow the change.
  SetRecipe(std::make_unique<AviRecipe>(*codec));
  return S_OK;
}

}  // namespace media
