#pragma once

#include <memory>
#include <mutex>

#include "engine/story/audio_mixer.h"
#include "engine/story/frame_renderer.h"
#include "engine/story/output_views.h"

namespace engine {

// A story as the sample source of one output. The streaming threads fill samples under the story
// lock; the other operations are for the thread that runs the output.
class StorySamples final : public SampleSource {
 public:
  // The preview may be null.
  StorySamples(const CStoryProject& story, int audio_rate, OutputPreview* preview)
      : story_(story), renderer_(story), mixer_(story, audio_rate), preview_(preview) {}

  bool CreateSurfaces(os::Size size);

  FillResult FillVideoSample(std::span<uint8_t> buffer, int width, int height, int row_size,
                             media::Time& start, media::Time& stop) override;
  FillResult FillAudioSample(std::span<uint8_t> buffer, size_t& filled, media::Time& start,
                             media::Time& stop) override;

  // Handles the user's messages while no sample is being made. False when the user has cancelled.
  bool Pump(OutputProgress& progress);
  int PercentDone();

  // Shows the latest odd frame, unless it has been shown.
  void ShowPreview();

 private:
  const CStoryProject& story_;
  std::mutex lock_;
  FrameRenderer renderer_;
  AudioMixer mixer_;
  int32_t frame_count_ = 0;
  OutputPreview* const preview_;
  std::unique_ptr<Surface> latest_frame_, shown_frame_;
  bool latest_is_new_ = false;
};

}  // namespace engine
