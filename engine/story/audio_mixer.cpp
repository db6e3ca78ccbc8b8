/*
 * Builds the sound of an output one block at a time. MixAudio finds the clip at the current
 * position; ReadClipAudio then fixes the block's length and lays down the clip's own sound, and
 * MixTrack adds the overlapping items of each audio track. The position and the voices carry over
 * between calls, so blocks come strictly in order from time 0.
 */
#include "engine/story/audio_mixer.h"

#include <algorithm>
#include <cstring>

#include "engine/story/audio_fade.h"

namespace engine {

using media::kSecond;
using media::Time;

FillResult AudioMixer::MixAudio(std::span<uint8_t> buffer, size_t& filled, Time& start,
                                Time& stop) {
  Time offset = 0;
  const int index = story_.FindClipAtTime(position_, offset);
  if (index < 0) return FillResult::End;

  Time duration = 0;
  if (Failed(ReadClipAudio(index, offset, buffer.size(), duration))) return FillResult::Failed;
  start = position_;
  // The next block starts exactly where this one stops, so the stamps leave no gap.
  stop = position_ += duration;
  for (const Track track : {Track::Audio1, Track::Audio2}) {
    if (Failed(MixTrack(track, start, stop))) return FillResult::Failed;
  }

  filled = 0;
  for (const int64_t sum : sums_) {
    // Clipping waits until all tracks are in: 30000 + 30000 - 30000 gives 30000, whereas clipping
    // after each step would give 2767.
    const auto sample = static_cast<int16_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX));
    std::memcpy(&buffer[filled], &sample, sizeof sample);
    filled += sizeof sample;
  }
  return FillResult::Filled;
}

HRESULT AudioMixer::OpenAudioReader(Voice& voice, int index, const CMediaClip& item,
                                    Time offset) const {
  // The index is set even if the open fails, so ReadClipAudio does not try a clip without sound
  // again for each block. The frame count returns to 0.
  voice = {.index = index, .reader = {}, .source_start = item.GetInPoint() + offset};
  const WAVEFORMATEX format = os::PcmFormat(rate_);
  const HRESULT result = voice.reader.Open(item.GetPath(), &format);
  // The stamps in ASF files are too coarse to start from, so their sound is counted from its start.
  voice.reader.Seek(item.IsNotAsfFile() ? voice.source_start : 0);
  return result;
}

// Begins the block with the video clip's own sound, which also decides its length.
HRESULT AudioMixer::ReadClipAudio(int index, Time offset, size_t size, Time& duration) {
  const CMediaClip& clip = *story_.GetValidClip(index);
  Voice& voice = voices_[static_cast<int>(Track::Video)];
  // A clip without sound reads as silence.
  if (voice.index != index) OpenAudioReader(voice, index, clip, offset);

  auto frames = static_cast<int64_t>(size / kSampleFrameBytes);
  duration = frames * kSecond / rate_;
  // A block that would cross the cut is shortened: with 0.1 s of the clip left at 44100, it gets
  // 4410 frames.
  if (offset + duration > clip.GetSpan()) {
    duration = clip.GetSpan() - offset;
    frames = duration * rate_ / kSecond;
  }
  // This sizes and clears the sums, so it has to come before any MixTrack.
  sums_.assign(frames * kOutputChannels, 0);
  return AddExcerpt(voice, clip, {offset, offset + duration, 0, frames});
}

HRESULT AudioMixer::MixTrack(Track track, Time start, Time stop) {
  Voice& voice = voices_[static_cast<int>(track)];
  Excerpt excerpt{};
  Time lead = 0;
  // The search resumes behind the item just handled, so several short items can sound in one
  // block.
  for (int index = 0; (index = story_.FindAudioItemAtTime(start, stop, excerpt.start, excerpt.end,
                                                          lead, track, index)) >= 0;
       ++index) {
    const CMediaClip& item = *story_.GetClip(index, track);
    excerpt.first_frame = SampleFramesIn(lead, rate_);
    // SampleFramesIn rounds up, so the count is cut to the room left in the sums: a lead of 4400
    // frames in a block of 4410 leaves 10.
    excerpt.frames = std::min(SampleFramesIn(excerpt.end - excerpt.start, rate_),
                              std::ssize(sums_) / kOutputChannels - excerpt.first_frame);
    if (!item.IsValid() || excerpt.frames <= 0) continue;
    HRESULT result =
        voice.index == index ? S_OK : OpenAudioReader(voice, index, item, excerpt.start);
    if (!Failed(result)) result = AddExcerpt(voice, item, excerpt);
    if (Failed(result)) return result;
  }
  return S_OK;
}

HRESULT AudioMixer::AddExcerpt(Voice& voice, const CMediaClip& item, const Excerpt& excerpt) {
  // The samples start at zero, so whatever a short read leaves unfilled adds silence.
  std::vector<int16_t> sound(excerpt.frames * kOutputChannels);
  size_t count = 0;
  Time duration = 0;
  // The position comes from the running frame total and not from added durations, which keeps
  // rounding from piling up: 22050 frames at 44100 are half a second past `source_start`.
  const HRESULT result = voice.reader.Read(
      voice.source_start + voice.frames_read * kSecond / rate_,
      {reinterpret_cast<uint8_t*>(sound.data()), sound.size() * sizeof(int16_t)}, count, duration);
  // Counts the frames asked for, not those delivered, so the item stays in step with the output
  // after a short read.
  voice.frames_read += excerpt.frames;
  ApplyAudioFade(sound, rate_, {item.GetFadeIn(), item.GetFadeOut(), item.GetSpan()}, excerpt.start,
                 excerpt.end);

  auto sum = sums_.begin() + excerpt.first_frame * kOutputChannels;
  for (const int64_t sample : sound)
    *sum++ += sample * item.GetVolume() / CMediaClip::kUnchangedVolume;
  return result;
}

}  // namespace engine
