#pragma once

#include <functional>

#include "companions/footage/sounds.h"
#include "engine/output/output_graph_builder.h"

namespace companions {

// A movie that is drawn rather than filmed, as the source of an output graph.
class Footage : public engine::SampleSource {
 public:
  // Gives the picture of a frame, in the output's size.
  using DrawFrame = std::function<os::PackedDib(int frame)>;

  Footage(int frames, media::Time frame_period, DrawFrame draw, Sound sound);

  engine::FillResult FillVideoSample(std::span<uint8_t> buffer, int width, int height, int row_size,
                                     media::Time& start, media::Time& stop) override;
  engine::FillResult FillAudioSample(std::span<uint8_t> buffer, size_t& filled, media::Time& start,
                                     media::Time& stop) override;

 private:
  int frames_;
  media::Time frame_period_;
  DrawFrame draw_;
  Sound sound_;
  int next_frame_ = 0;
  size_t next_sample_ = 0;
};

// Runs a graph that has been built; true when its file is complete.
bool RunToEnd(engine::COutputGraphBuilder& builder);

}  // namespace companions
