#include "platform/media/stream/file_summary.h"

#include "platform/media/stream/demuxer.h"

namespace media {

std::optional<FileSummary> SummariseFile(const std::string& path) {
  Demuxer demuxer;
  if (Failed(demuxer.Open(path))) return std::nullopt;
  FileSummary summary;
  summary.has_sound = demuxer.audio_stream() != kNoStream;
  summary.duration = demuxer.duration();
  if (demuxer.video_stream() == kNoStream) return summary;

  const AVCodecParameters& video = *demuxer.stream(demuxer.video_stream()).codecpar;
  summary.picture_size = {video.width, video.height};
  if (demuxer.IsFormat({"mpeg", "mpegts", "mpegvideo"})) {
    if (video.codec_id == AV_CODEC_ID_MPEG1VIDEO) summary.mpeg_version = 1;
    if (video.codec_id == AV_CODEC_ID_MPEG2VIDEO) summary.mpeg_version = 2;
  }
  return summary;
}

}  // namespace media
