#include "platform/media/stream/file_summary.h"

#include <algorithm>

#include "platform/media/stream/demuxer.h"

namespace media {
namespace {

// Stamps that are off by less say nothing of the order of the file.
constexpr Time kStampTolerance = kSecond;
// Where the stamps of a stream are looked at to see that they run on through the file.
constexpr int kStampSamples = 3;

Time TimeOf(int64_t stamp, const AVStream& stream) {
  return av_rescale_q(stamp, stream.time_base, {1, static_cast<int>(kSecond)});
}

Time StartOf(const AVStream& stream) {
  return stream.start_time == AV_NOPTS_VALUE ? 0 : TimeOf(stream.start_time, stream);
}

// From the stream's start, as its header tells or as estimated from the stamps at the file's two
// ends; 0 for a length that is only guessed from the file's size.
Time ToldDuration(const Demuxer& demuxer, const AVStream& stream) {
  if (demuxer.duration_estimation() == AVFMT_DURATION_FROM_BITRATE) return 0;
  return stream.duration == AV_NOPTS_VALUE ? 0 : std::max<Time>(TimeOf(stream.duration, stream), 0);
}

// The first stamp of the stream after a byte of the file, from the stream's start.
std::optional<Time> StampAfter(Demuxer& demuxer, int index, int64_t position) {
  if (!demuxer.SeekToByte(position)) return std::nullopt;
  const Owned<AVPacket> packet = NewPacket();
  while (demuxer.Read(*packet, index) == S_OK) {
    if (packet->pts != AV_NOPTS_VALUE) {
      return TimeOf(packet->pts, demuxer.stream(index)) - StartOf(demuxer.stream(index));
    }
  }
  return std::nullopt;
}

// The two ends tell the length of the last recording only where two were joined and the stamps
// begin again part-way.
bool StampsRunOn(Demuxer& demuxer, int index, Time duration) {
  Time before = 0;
  for (int sample = 1; sample <= kStampSamples; ++sample) {
    const std::optional<Time> stamp =
        StampAfter(demuxer, index, demuxer.file_size() * sample / (kStampSamples + 1));
    if (!stamp) continue;
    if (*stamp < before - kStampTolerance || *stamp > duration + kStampTolerance) return false;
    before = std::max(before, *stamp);
  }
  return true;
}

// The end of the stream's last packet, from the stream's start, found in the file's last seconds as
// its mean byte rate measures them. None where the stream has no packet there: it then ends long
// before the file, as where the sound runs on after the pictures, and a longer look would read much
// of the file. A look by stamp would not do, as the container may seek back to the stream's last
// key frame from any stamp after it.
std::optional<Time> EndOfLastPacket(Demuxer& demuxer, int index, Time told) {
  constexpr Time kFirstLook = 4 * kSecond;
  constexpr Time kLastLook = 8 * kSecond;
  const AVStream& stream = demuxer.stream(index);
  const Owned<AVPacket> packet = NewPacket();
  for (Time back = kFirstLook; back <= kLastLook; back *= 2) {
    const bool whole_file = back >= told;
    const int64_t size = demuxer.file_size();
    if (!demuxer.SeekToByte(whole_file ? 0 : size - av_rescale(size, back, told))) break;
    std::optional<int64_t> end;
    while (demuxer.Read(*packet, index) == S_OK) {
      if (packet->pts == AV_NOPTS_VALUE) continue;
      end = std::max(end.value_or(packet->pts), packet->pts + packet->duration);
    }
    if (end) return std::max<Time>(TimeOf(*end, stream) - StartOf(stream), 0);
    if (whole_file) break;
  }
  return std::nullopt;
}

Time VideoDuration(Demuxer& demuxer) {
  const int video = demuxer.video_stream();
  const Time told = ToldDuration(demuxer, demuxer.stream(video));
  if (told <= 0) return 0;
  if (demuxer.duration_estimation() == AVFMT_DURATION_FROM_PTS) {
    return StampsRunOn(demuxer, video, told) ? told : 0;
  }
  // An ASF header tells one length for all the streams: the longest one's.
  if (demuxer.IsFormat({"asf"}) && demuxer.audio_stream() != kNoStream) {
    const std::optional<Time> end = EndOfLastPacket(demuxer, video, told);
    return end ? std::min(*end, told) : 0;
  }
  return told;
}

}  // namespace

std::optional<FileSummary> SummariseFile(const std::string& path) {
  Demuxer demuxer;
  if (Failed(demuxer.Open(path))) return std::nullopt;
  FileSummary summary;
  summary.has_sound = demuxer.audio_stream() != kNoStream;
  if (demuxer.video_stream() == kNoStream) return summary;

  const AVCodecParameters& video = *demuxer.stream(demuxer.video_stream()).codecpar;
  summary.picture_size = {video.width, video.height};
  if (demuxer.IsFormat({"mpeg", "mpegts", "mpegvideo"})) {
    if (video.codec_id == AV_CODEC_ID_MPEG1VIDEO) summary.mpeg_version = 1;
    if (video.codec_id == AV_CODEC_ID_MPEG2VIDEO) summary.mpeg_version = 2;
  }
  summary.video_duration = VideoDuration(demuxer);
  return summary;
}

}  // namespace media
