#include "platform/media/stream/index_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/media/stream/packet_list.h"
#include "platform/media/stream/picture_decoder.h"

namespace media {
namespace {

constexpr AVRational kDefaultRate{30000, 1001};
constexpr double kLowestRate = 0.01;
constexpr double kHighestRate = 300;
constexpr double kLongestFile = 100 * 3600;

// In frames.
constexpr double kPictureTolerance = 0.4;

// In seconds. PCM is cut into packets anywhere, so its stamps may be those of a later sample.
constexpr double kShortestSoundGap = 0.01;
constexpr double kShortestPcmGap = 0.03;
constexpr double kCountedSoundTolerance = 0.005;
constexpr double kStampedSoundTolerance = 0.1;

// The clock of these starts anew wherever two recordings were joined.
bool IsMpegSystem(const Demuxer& demuxer) { return demuxer.IsFormat({"mpeg", "mpegts"}); }

double LongestGap(const Demuxer& demuxer) { return IsMpegSystem(demuxer) ? 10 : 600; }

int64_t ToSteps(double seconds, double rate) {
  return std::llround(std::clamp(seconds, -kLongestFile, kLongestFile) * rate);
}

AVRational SaneRate(AVRational rate) {
  const double value = av_q2d(rate);
  return value >= kLowestRate && value <= kHighestRate ? rate : kDefaultRate;
}

// A container with a coarse clock can only hint at the rate; the whole file tells it exactly.
AVRational MeasureRate(const std::vector<double>& times, AVRational guess) {
  if (times.size() < 3) return guess;
  std::vector<double> steps(times.size());
  std::adjacent_difference(times.begin(), times.end(), steps.begin());
  steps.erase(steps.begin());
  std::ranges::sort(steps);
  const double usual = steps[steps.size() / 2];
  std::erase_if(steps, [&](double step) { return std::abs(step - usual) > usual / 4; });
  const double span = std::accumulate(steps.begin(), steps.end(), 0.0);
  const auto count = static_cast<double>(steps.size());
  const bool guess_fits = std::abs(span * av_q2d(guess) - count) < 0.25;
  return guess_fits || span <= 0 ? guess : SaneRate(av_d2q(count / span, 1'000'000));
}

// For containers that stamp every picture: the slots are the stamps in rising order.
std::optional<std::vector<double>> SortByStamps(const Demuxer& demuxer, const PacketList& list,
                                                VideoIndex& index) {
  const AVCodecID codec = demuxer.stream(demuxer.video_stream()).codecpar->codec_id;
  const bool is_mpeg = codec == AV_CODEC_ID_MPEG1VIDEO || codec == AV_CODEC_ID_MPEG2VIDEO;
  if (demuxer.IsFormat({"avi", "mpeg", "mpegvideo"}) || (is_mpeg && IsMpegSystem(demuxer)))
    return {};
  for (int32_t i = 0; i < list.count(); ++i) {
    if (!list.shown[i]) return {};
    if (i > 0 && std::abs(*list.shown[i] - *list.shown[i - 1]) > LongestGap(demuxer)) return {};
  }
  std::vector<int32_t> order(list.count());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int32_t packet) { return *list.shown[packet]; });
  std::vector<double> times;
  index.slot_of_packet.resize(order.size());
  for (const int32_t packet : order) {
    index.slot_of_packet[packet] = static_cast<int32_t>(times.size());
    times.push_back(*list.shown[packet]);
  }
  index.rate = MeasureRate(times, index.rate);
  return times;
}

// These stamps are counts already, and they leave room for the frames that were dropped.
Timeline CountAviPictures(const PacketList& list, double period) {
  std::vector<double> times;
  for (const auto& stamp : list.decoded)
    times.push_back(stamp.value_or(times.empty() ? 0 : times.back()));
  // The format cannot say that the picture starts later than the sound. Writers that need to say
  // so store the first picture at 0 all the same, with a few empty frames behind it.
  constexpr double kLongestLeadInFrames = 4.5;
  if (times.size() > 1 && times[1] - times[0] < kLongestLeadInFrames * period)
    times[0] = times[1] - period;
  return {times, {}};
}

Timeline CountPictures(const Demuxer& demuxer, const PacketList& list, const VideoIndex& index) {
  const double period = 1 / av_q2d(index.rate);
  if (demuxer.IsFormat({"avi"})) return CountAviPictures(list, period);
  // A picture is shown when the packet that pushes it out of the decoder is decoded.
  Stamps stamps = list.decoded;
  stamps.resize(stamps.size() + index.delay);
  stamps.erase(stamps.begin(), stamps.begin() + index.delay);
  return LayOutPackets(stamps, std::vector(stamps.size(), period),
                       {period * kPictureTolerance, LongestGap(demuxer)});
}

// How the container's clock maps to time, as the picture decides it.
struct Clock {
  double origin = 0;
  std::vector<double> offsets;
};

// Nothing when no picture can be shown. A file that was cut out of a longer one begins with
// pictures that cannot be decoded, and only the decoder can tell which.
std::optional<Clock> IndexVideo(Demuxer& demuxer, PacketList list, VideoIndex& index) {
  if (list.count() == 0) return {};
  index.anchors = std::move(list.anchors);
  index.keys = list.keys.empty() ? std::vector{0} : std::move(list.keys);
  const AVStream& stream = demuxer.stream(demuxer.video_stream());
  index.rate =
      SaneRate(demuxer.IsFormat({"avi"}) ? av_inv_q(stream.time_base) : demuxer.GuessFrameRate());
  std::optional<std::vector<double>> sorted = SortByStamps(demuxer, list, index);

  PictureDecoder decoder(demuxer, index, list.count());
  Picture first;
  if (Failed(decoder.Open(1)) || Failed(decoder.StartAt(index.keys.front())) ||
      decoder.Next(first) != S_OK) {
    return {};
  }
  index.delay = decoder.delay();
  const Timeline timeline = sorted ? Timeline{*sorted, {}} : CountPictures(demuxer, list, index);

  const double start = timeline.starts[first.slot];
  index.frame_of_slot.assign(first.slot, -1);
  int64_t frame = 0;
  for (const double time : std::span(timeline.starts).subspan(first.slot)) {
    frame = std::max(frame, ToSteps(time - start, av_q2d(index.rate)));
    index.frame_of_slot.push_back(static_cast<int32_t>(frame));
  }
  index.frame_count = index.frame_of_slot.back() + 1;

  const auto ordinal = static_cast<size_t>(first.frame->pts);
  const bool stamped = IsMpegSystem(demuxer) && ordinal < list.shown.size();
  return Clock{stamped ? list.shown[ordinal].value_or(start) : start, timeline.clock_offsets};
}

bool IsPlainPcm(const Demuxer& demuxer) {
  const AVCodecID codec = demuxer.stream(demuxer.audio_stream()).codecpar->codec_id;
  return codec >= AV_CODEC_ID_PCM_S16LE && codec < AV_CODEC_ID_ADPCM_IMA_QT;
}

// Where the codec does not tell a packet's length, the next stamp does.
bool FillLengths(PacketList& list, double longest) {
  bool counted = true;
  for (int32_t i = 0; i + 1 < list.count(); ++i) {
    if (list.lengths[i] > 0) continue;
    counted = false;
    if (!list.shown[i] || !list.shown[i + 1]) continue;
    const double step = *list.shown[i + 1] - *list.shown[i];
    if (step > 0 && step < longest) list.lengths[i] = step;
  }
  return counted;
}

// In samples. RIFF files have no field for the encoder's lead-in, so MPEG sound in them would play
// late by the delay of the filter bank, and for Layer III by the usual encoder's look-ahead too.
int UndeclaredLeadIn(const Demuxer& demuxer) {
  constexpr int kFilterBankDelay = 512 - 32 + 1;
  constexpr int kLayer3Delay = 576 + 528 + 1;
  if (!demuxer.IsFormat({"avi", "wav"})) return 0;
  switch (demuxer.stream(demuxer.audio_stream()).codecpar->codec_id) {
    case AV_CODEC_ID_MP1:
    case AV_CODEC_ID_MP2:
      return kFilterBankDelay;
    case AV_CODEC_ID_MP3:
      return kLayer3Delay;
    default:
      return 0;
  }
}

void IndexAudio(const Demuxer& demuxer, PacketList list, const std::optional<Clock>& clock,
                AudioIndex& index) {
  if (list.count() == 0) return;
  const AVStream& stream = demuxer.stream(demuxer.audio_stream());
  const double longest_gap = LongestGap(demuxer);
  const bool counted = FillLengths(list, longest_gap);
  const std::vector<double> starts =
      LayOutPackets(list.shown, list.lengths,
                    {IsPlainPcm(demuxer) ? kShortestPcmGap : kShortestSoundGap, longest_gap},
                    clock.value_or(Clock{}).offsets)
          .starts;

  std::optional<double> origin;
  if (clock) origin = clock->origin;
  // The stream's start time lies behind the encoder's lead-in.
  if (!origin && stream.start_time != AV_NOPTS_VALUE) {
    origin =
        std::max(starts.front(), static_cast<double>(stream.start_time) * av_q2d(stream.time_base));
  }
  if (!origin || std::abs(*origin - starts.front()) > longest_gap) origin = starts.front();
  // A writer that knew of the lead-in has started the picture that much later instead.
  if (*origin <= starts.front()) {
    *origin +=
        UndeclaredLeadIn(demuxer) / static_cast<double>(std::max(stream.codecpar->sample_rate, 1));
  }

  index.rate = stream.codecpar->sample_rate;
  index.anchors = std::move(list.anchors);
  for (const double start : starts)
    index.start_of_packet.push_back(ToSteps(start - *origin, index.rate));
  index.tolerance = ToSteps(counted ? kCountedSoundTolerance : kStampedSoundTolerance, index.rate);
  index.length = std::max<int64_t>(ToSteps(starts.back() + list.end - *origin, index.rate), 0);
}

// Plain PCM needs no list: only its end has to be found, by reading from the given place on.
bool IndexPcm(Demuxer& demuxer, int seek_stream, int64_t near_end, double origin,
              AudioIndex& index) {
  PacketList video, tail;
  if (!demuxer.SeekToStamp(seek_stream, near_end) || Failed(ScanPackets(demuxer, video, tail)) ||
      tail.count() == 0 || !tail.shown.back()) {
    return false;
  }
  index.rate = demuxer.stream(demuxer.audio_stream()).codecpar->sample_rate;
  index.origin = ToSteps(origin, index.rate);
  index.tolerance = ToSteps(kCountedSoundTolerance, index.rate);
  index.length = std::max<int64_t>(ToSteps(*tail.shown.back() + tail.end - origin, index.rate), 0);
  return true;
}

// Captured AVI files and WAV files run to gigabytes, and need not be read to be known.
bool IndexWithoutScan(Demuxer& demuxer, MediaIndex& index) {
  const int audio = demuxer.audio_stream();
  if (audio != kNoStream && !IsPlainPcm(demuxer)) return false;
  if (audio != kNoStream && demuxer.IsFormat({"wav"})) {
    const int64_t duration = demuxer.stream(audio).duration;
    return duration > 0 && IndexPcm(demuxer, audio, duration - 1, 0, index.audio);
  }
  std::optional<PacketList> list = ListFromAviIndex(demuxer);
  if (!list) return false;
  const std::optional<Clock> clock = IndexVideo(demuxer, std::move(*list), index.video);
  return clock && (audio == kNoStream ||
                   IndexPcm(demuxer, demuxer.video_stream(), index.video.anchors.back().stamp,
                            clock->origin, index.audio));
}

}  // namespace

HRESULT BuildMediaIndex(Demuxer& demuxer, MediaIndex& index) {
  if (demuxer.IsFormat({"avi", "wav"})) {
    if (IndexWithoutScan(demuxer, index)) return S_OK;
    index = {};
    if (const HRESULT result = demuxer.Restart(); Failed(result)) return result;
  }
  PacketList video, audio;
  HRESULT result = ScanPackets(demuxer, video, audio);
  if (!Failed(result)) result = demuxer.Restart();
  if (Failed(result)) return result;
  const std::optional<Clock> clock = IndexVideo(demuxer, std::move(video), index.video);
  if (const HRESULT error = demuxer.error(); Failed(error)) return error;
  IndexAudio(demuxer, std::move(audio), clock, index.audio);
  return S_OK;
}

}  // namespace media
