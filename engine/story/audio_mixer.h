#pragma once

#include <vector>

#include "engine/media/pcm_audio_reader.h"
#include "engine/output/sample_source.h"
#include "engine/story/story_project.h"

namespace engine {

// Mixes the sound of one output, block after block: the video track's own and that of the two audio
// tracks. The sound ends with the video, and no block reaches past a cut.
class AudioMixer {
 public:
  AudioMixer(const CStoryProject& story, int rate) : story_(story), rate_(rate) {}

  FillResult MixAudio(std::span<uint8_t> buffer, size_t& filled, media::Time& start,
                      media::Time& stop);

 private:
  // The item that a track is reading. It is read without a gap, so cuts in the video cannot be
  // heard in it.
  struct Voice {
    int index = -1;
    CPcmAudioReader reader;
    media::Time source_start = 0;
    int64_t frames_read = 0;
  };

  // The stretch of an item that sounds in the block.
  struct Excerpt {
    media::Time start;
    media::Time end;
    int64_t first_frame;
    int64_t frames;
  };

  HRESULT OpenAudioReader(Voice& voice, int index, const CMediaClip& item,
                          media::Time offset) const;
  HRESULT ReadClipAudio(int index, media::Time offset, size_t size, media::Time& duration);
  HRESULT MixTrack(Track track, media::Time start, media::Time stop);
  HRESULT AddExcerpt(Voice& voice, const CMediaClip& item, const Excerpt& excerpt);

  const CStoryProject& story_;
  const int rate_;
  media::Time position_ = 0;
  Voice voices_[3];  // By track.
  std::vector<int64_t> sums_;
};

}  // namespace engine
