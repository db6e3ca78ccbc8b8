#include "stream_tool/stream/material_job.h"

#include <cmath>
#include <cstdlib>

#include "audio_codec/audio_convert.h"
#include "audio_codec/frame_header.h"
#include "stream_tool/stream/held_sound.h"
#include "stream_tool/stream/stream_probe.h"
#include "stream_tool/stream/stream_splitter.h"
#include "stream_tool/stream/video_cd_muxer.h"

namespace stream_tool {
namespace {

using audio_codec::ConversionKind;
using Mode = os::File::Mode;

constexpr int kVideoCdRate = 44100;
constexpr int kDvdRate = 48000;
constexpr int kVideoCdKbps = 224;

// Layer I at 448 kbit/s, the most that MPEG sound takes, bounds the bytes held while its own rate
// is not known.
constexpr int64_t kMostSoundBytesPerSecond = 448000 / 8;

// Stamps lack the 33rd bit, so a difference is taken modulo 2^32.
int64_t Between(int64_t from, int64_t to) {
  return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

// The header of a frame of MPEG sound that begins at `at`; nothing where none begins there.
std::optional<audio_codec::MpaFrameHeader> HeaderAt(ByteView sound, size_t at) {
  constexpr size_t kHeaderBytes = audio_codec::kHeaderBits / 8;
  return at + kHeaderBytes <= sound.size()
             ? audio_codec::ParseFrameHeader(BigEndian(sound.subspan(at, kHeaderBytes)))
             : std::nullopt;
}

// Where the sound's decoder begins, past what is left of a frame cut off in front: at the first
// frame header that another follows where the first one's length ends. Nothing where `sound`
// holds none.
std::optional<size_t> FirstFrame(ByteView sound) {
  for (size_t at = 0; at < sound.size(); ++at) {
    const std::optional<audio_codec::MpaFrameHeader> header = HeaderAt(sound, at);
    const int bytes = header ? audio_codec::FrameBytes(*header) : 0;
    if (bytes == 0) continue;
    const std::optional<audio_codec::MpaFrameHeader> next = HeaderAt(sound, at + bytes);
    if (next && next->layer == header->layer && next->rate == header->rate) return at;
  }
  return std::nullopt;
}

// The bytes a second of MPEG sound, by its first frame; nothing where `sound` holds none.
std::optional<int64_t> SoundBytesPerSecond(ByteView sound) {
  const std::optional<size_t> first = FirstFrame(sound);
  if (!first) return std::nullopt;
  const audio_codec::MpaFrameHeader header = *HeaderAt(sound, *first);
  return int64_t{audio_codec::FrameBytes(header)} * header.rate / audio_codec::FrameSamples(header);
}

// The time of the sound's first frame, by the first stamp that came. A packet's stamp is that of
// the first frame that begins in it; where that packet is not the first, the frames that the
// decoder plays before that frame, each at its own rate, count back from it. Nothing where no
// frame begins in the stamped packet, or where the sound held does not tell it yet.
std::optional<int64_t> SoundStart(const CStreamSplitter::Starts& starts, ByteView held) {
  if (!starts.sound || starts.sound_at == 0) return starts.sound;
  const auto stamped = static_cast<size_t>(starts.sound_at);
  const auto stamped_end = static_cast<size_t>(starts.sound_at + starts.sound_packet);
  double ticks_before = 0;
  std::optional<size_t> at = FirstFrame(held);
  for (; at && *at < stamped_end && *at < held.size(); ++*at) {
    const std::optional<audio_codec::MpaFrameHeader> header = HeaderAt(held, *at);
    const int bytes = header ? audio_codec::FrameBytes(*header) : 0;
    // Where no frame follows a frame, the decoder looks for the next one from there.
    if (bytes == 0) continue;
    if (*at >= stamped) return *starts.sound - std::llround(ticks_before);
    ticks_before +=
        static_cast<double>(audio_codec::FrameSamples(*header)) * kTicksPerSecond / header->rate;
    *at += bytes - 1;
  }
  return std::nullopt;
}

// The ticks by which the sound is to move so that it begins with the first picture shown: silence
// to put in front where positive, sound to leave out where negative; none within half a picture.
// Nothing while that cannot be told yet, which is at most until `held_full`. 0 where no stamps tell
// it, and where the first picture shown and the sound lie farther apart than the sound held for it,
// which is a cut in one of the streams.
std::optional<int64_t> SoundShift(const CStreamSplitter::Starts& starts, ByteView held, bool final,
                                  bool held_full) {
  if (!starts.sound_came) return final ? std::optional<int64_t>(0) : std::nullopt;
  const std::optional<int64_t> sound = SoundStart(starts, held);
  const FirstPicture& picture = *starts.picture;
  if (!sound || !picture.decided()) {
    const bool held_long =
        held_full ||
        (starts.sound && Between(*starts.sound, *starts.latest_sound) > kLongestHeldSound);
    return final || held_long ? std::optional<int64_t>(0) : std::nullopt;
  }
  if (!picture.pts()) return 0;
  const int64_t shift = Between(*picture.pts(), *sound);
  if (std::abs(shift) > kLongestHeldSound) return 0;
  return std::abs(shift) <= picture.half_picture() ? 0 : shift;
}

class MaterialJob {
 public:
  explicit MaterialJob(const MaterialJobParams& params) : params_(params) {}

  ErrorCode Run() {
    if (!Split()) return result_;
    if (!result_ && !cancelled_) {
      EnterPhase(JobPhase::Multiplexing);
      if (params_.isMpeg1 && !Join()) return result_;
    }
    if (params_.dialog) params_.dialog->Beep();
    return result_;
  }

 private:
  // Both phases return false when they could not even begin.
  bool Split() {
    os::File input, video;
    // The splitter reads the stream where the probe found it, and through the same sector frames.
    std::optional<CStreamProbe> probe;
    StreamKind found = StreamKind::Unknown;
    std::unique_ptr<audio_codec::AudioConvertContext> audio;
    const bool opened =
        Check(input.Open(params_.inputPath, Mode::Read)) &&
        Check(video.Open(params_.videoPath, Mode::Create)) &&
        Check(probe.emplace(input).Probe(found)) &&
        Check(AudioConv_Open(audio, params_.audioPath, params_.isMpeg1 ? kVideoCdRate : kDvdRate,
                             params_.isMpeg1 ? ConversionKind::Layer2 : ConversionKind::Wav,
                             kVideoCdKbps));
    if (!opened) return false;

    CStreamSplitter splitter(input, video, params_.fillGaps, probe->start());
    EnterPhase(JobPhase::Splitting);
    Progress progress;
    ByteView payload;
    bool had_sound = false;
    while (Check(splitter.Step(progress, payload))) {
      had_sound |= !payload.empty();
      if (!PassSound(*audio, splitter, payload, false)) break;
      if (!GoesOn(progress)) break;
    }
    Check(splitter.Finish());
    if (!result_) PassSound(*audio, splitter, {}, true);
    const bool had_picture = video.Size() > 0;
    CloseWritten(video);

    // What a cancel has cut short may not hold one whole frame, and that is no fault.
    const audio_codec::Result closed = AudioConv_Close(std::move(audio));
    if (!cancelled_ || closed != audio_codec::Result::BadStream) Check(closed);
    if (!had_sound && !cancelled_) CheckDroppedSound(splitter.dropped_sound());
    // Material of neither picture nor sound is no success, whatever the input looked like.
    if (!had_picture && !had_sound && !cancelled_) Fail(kErrorNotAStream);
    return true;
  }

  // Holds the sound back until it is known where it is to begin against the picture; `final` when
  // no more will come.
  bool PassSound(audio_codec::AudioConvertContext& audio, const CStreamSplitter& splitter,
                 ByteView payload, bool final) {
    if (!sound_placed_) {
      held_sound_.Append(payload);
      // Sound may carry no stamp after its first, and is then held by its bytes alone.
      if (!sound_bytes_per_second_) {
        sound_bytes_per_second_ = SoundBytesPerSecond(held_sound_.bytes());
      }
      const int64_t most_held = kLongestHeldSound *
                                sound_bytes_per_second_.value_or(kMostSoundBytesPerSecond) /
                                kTicksPerSecond;
      const std::optional<int64_t> shift = SoundShift(splitter.starts(), held_sound_.bytes(), final,
                                                      std::ssize(held_sound_.bytes()) > most_held);
      if (!shift) return true;
      sound_placed_ = true;
      const int rate = params_.isMpeg1 ? kVideoCdRate : kDvdRate;
      AudioConv_ShiftStart(audio,
                           std::llround(static_cast<double>(*shift) * rate / kTicksPerSecond));
      payload = held_sound_.bytes();
    }
    // An empty write would end the audio stream.
    const bool written = payload.empty() || Check(AudioConv_Write(audio, payload));
    held_sound_.Consume(held_sound_.size());
    return written;
  }

  // Material without sound is what a film without sound gives, but not what one with sound of
  // another kind should.
  void CheckDroppedSound(const CStreamSplitter::DroppedSound& dropped) {
    if (dropped.mpeg) {
      Fail(kErrorSoundNotConverted);
    } else if (dropped.not_mpeg) {
      Fail(kErrorSoundNotMpeg);
    }
  }

  bool Join() {
    os::File video, audio, output;
    const bool opened = Check(video.Open(params_.videoPath, Mode::Read)) &&
                        Check(audio.Open(params_.audioPath, Mode::Read)) &&
                        Check(output.Open(params_.systemPath, Mode::Update));
    if (!opened) return false;

    CVideoCdMuxer muxer(params_.videoCdVariant, video, audio, output);
    Progress progress;
    while (Check(muxer.Step(progress)) && GoesOn(progress)) {
    }
    Check(muxer.Finish());
    CloseWritten(output);
    return true;
  }

  // Keeps the first failure as the job's result.
  bool Check(ErrorCode code) {
    Fail(code);
    return code == os::kNoError;
  }

  // The codec's numbers would read as the system's: a sound that cannot be decoded and a write
  // that came short are told in words of their own.
  bool Check(audio_codec::Result result) {
    switch (result) {
      case audio_codec::Result::BadStream:
        Fail(kErrorSoundNotConverted);
        break;
      case audio_codec::Result::WriteFailed:
        Fail(kReadOrWriteFault);
        break;
      default:
        Fail(static_cast<ErrorCode>(result));
    }
    return result == audio_codec::Result::Ok;
  }

  void Fail(ErrorCode code) {
    if (!result_) result_ = code;
  }

  void CloseWritten(os::File& file) { Check(file.Close() ? kReadOrWriteFault : os::kNoError); }

  void EnterPhase(JobPhase phase) {
    if (params_.dialog) params_.dialog->Post(WM_JOB_STATUS, static_cast<int>(phase));
    posted_percent_.reset();
  }

  // Reports a step, and tells whether another is due.
  bool GoesOn(const Progress& progress) {
    // A long job takes hundreds of thousands of steps, which would flood the dialog.
    if (params_.dialog && progress.percent != posted_percent_) {
      params_.dialog->Post(WM_JOB_PROGRESS, progress.percent);
      posted_percent_ = progress.percent;
    }
    if (progress.ended) return false;
    cancelled_ = params_.cancelEvent && params_.cancelEvent->TestAndReset();
    return !cancelled_;
  }

  const MaterialJobParams& params_;
  ErrorCode result_ = os::kNoError;
  bool cancelled_ = false;
  std::optional<int> posted_percent_;
  bool sound_placed_ = false;
  CByteBuffer held_sound_;
  std::optional<int64_t> sound_bytes_per_second_;
};

}  // namespace

ErrorCode MaterialJobThread(const MaterialJobParams& params) try {
  return MaterialJob(params).Run();
} catch (const std::bad_alloc&) {
  return os::kErrorNotEnoughMemory;
}

}  // namespace stream_tool
