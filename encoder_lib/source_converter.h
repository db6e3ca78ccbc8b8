#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "encoder_lib/encodra.h"
#include "engine/media/pcm_audio_reader.h"
#include "engine/output/output_graph_builder.h"
#include "engine/output/output_type.h"

namespace encodra {

struct ConvertSettings {
  os::Size size;
  media::Time frame_period = media::kFramePeriod;
  int audio_rate = 0;
  engine::OutputType type = engine::OutputType::Mpeg1;
  engine::MpegValues mpeg;  // VideoCD has its own.
};

// Feeds an output graph with one file, read from start to end. An object converts once.
class CSourceConverter final : private engine::SampleSource {
 public:
  // Gives one of the result codes of encodra.h.
  int Convert(const std::string& source, const std::string& destination,
              ConvertProgressCallback callback, const ConvertSettings& settings);

 private:
  bool OpenSource(const std::string& path, const engine::OutputFormat& format);
  bool BuildGraph(engine::COutputGraphBuilder& builder, const std::string& path,
                  const engine::OutputFormat& format, const ConvertSettings& settings);
  bool ReportProgress(ConvertProgressCallback callback);
  engine::FillResult FillVideoSample(std::span<uint8_t> buffer, int width, int height, int row_size,
                                     media::Time& start, media::Time& stop) override;
  engine::FillResult FillAudioSample(std::span<uint8_t> buffer, size_t& filled, media::Time& start,
                                     media::Time& stop) override;
  HRESULT ReadForwardTo(media::Time time);

  std::mutex lock_;  // Held for each fill and each progress report.
  media::Time frame_period_ = 0;
  media::Time duration_ = 0;
  WAVEFORMATEX sound_format_;
  std::unique_ptr<media::Surface> surface_;
  engine::CMediaStreamReader video_;
  engine::CPcmAudioReader audio_;
  const media::Surface* picture_ = nullptr;
  media::Time picture_end_ = 0;
  int32_t frame_count_ = 0;
  media::Time audio_position_ = 0;
};

}  // namespace encodra
