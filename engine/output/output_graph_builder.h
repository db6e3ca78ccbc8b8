#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/output/output_format.h"
#include "engine/output/source_callbacks.h"
#include "platform/media/graph/filter_graph.h"
#include "platform/media/graph/mpeg_writer.h"

namespace engine {

struct MpegValues {
  int video_bit_rate = 0;
  int frame_rate_code = 0;
  int audio_bit_rate_index = 0;
};

enum class GraphState { Running, Complete, DiskFull, Aborted };

// Builds, runs, watches and ends the graph of one output, on one thread. Builds and Run give false
// on failure; no file is touched before Run. The source must live until Stop or destruction.
class COutputGraphBuilder {
 public:
  bool BuildMpegGraph(const std::string& path, const OutputFormat& format, SampleSource& source,
                      const MpegValues& values);
  bool BuildMpeg2Graph(const std::string& path, const OutputFormat& format, SampleSource& source,
                       const MpegValues& values);
  bool BuildVideoCdGraph(const std::string& path, const OutputFormat& format, SampleSource& source);
  bool BuildDvAviGraph(const std::string& path, const OutputFormat& format, SampleSource& source);

  // A compressor that is empty or unknown leaves the frames uncompressed.
  bool BuildAviGraph(const std::string& path, const OutputFormat& format, SampleSource& source,
                     std::string_view compressor, media::Time frame_period);

  bool Run();

  // Complete means that the file is whole and closed.
  GraphState Poll();

  // Leaves a playable file of what has been delivered. The caller must not hold a lock that the
  // source's fills take.
  void Stop();

  // After Stop: the file as the graph's writer left it, when the writer created or emptied it;
  // nothing when it never did, as when another writer held the file.
  const std::optional<os::FileStatus>& FileLeft() const { return file_left_; }

  static media::Pin* FindPinByName(const media::Filter& filter, std::string_view name);

 private:
  template <class Kind>
  Kind& AddFilter();
  void StartBuild(const OutputFormat& format, SampleSource& source, media::Time frame_time);
  media::Pin* AddSource(media::ISourceCallback& callback);
  bool FinishBuild(media::FileWriter& writer, const std::string& path, std::string_view video_pin,
                   std::string_view audio_pin);
  bool BuildMpeg(const std::string& path, const OutputFormat& format, SampleSource& source,
                 media::MpegEncoderSettings settings, const MpegValues& values);

  std::optional<CVideoSourceCallback> video_callback_;
  std::optional<CAudioSourceCallback> audio_callback_;
  std::optional<media::FilterGraph> graph_;  // Last, as its threads call the callbacks.
  media::FileWriter* writer_ = nullptr;      // Of the graph.
  std::optional<os::FileStatus> file_left_;
  media::Pin* video_source_ = nullptr;
  media::Pin* audio_source_ = nullptr;
};

}  // namespace engine
