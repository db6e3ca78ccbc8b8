/*
 * Assembles a graph in which two input filters, one for frames and one for sound, pull from the
 * sample source through callbacks and feed one file writer. A build creates the graph and both
 * inputs first, then adds and configures the writer, and connects the pins last; a failure on the
 * way tears everything down. After Run, the graph's threads call the callbacks while the owner
 * calls Poll, which also stops the graph once both streams have ended. Stop must come before the
 * source goes away.
 */
#include "engine/output/output_graph_builder.h"

#include <algorithm>

#include "platform/media/graph/avi_writer.h"
#include "platform/media/graph/dummy_input.h"
#include "platform/os/error.h"

namespace engine {
namespace {

using media::AviWriter;
using media::MpegEncoderSettings;
using media::MpegStreamKind;

// These presets leave the frame rate, the bit rates and the sample rate open; BuildMpeg fills them
// in for each output.
constexpr MpegEncoderSettings kMpeg1Settings{.group_length = 12,
                                             .reference_distance = 3,
                                             .kind = MpegStreamKind::Mpeg1,
                                             .video_tuning = {8, 4, 8, 2, 2, 0, 0},
                                             .system_tuning = {10'000'000, 3, 1}};
constexpr MpegEncoderSettings kMpeg2Settings{.group_length = 12,
                                             .reference_distance = 3,
                                             .kind = MpegStreamKind::Mpeg2,
                                             .video_tuning = {8, 4, 8, 2, 2, 0, 0},
                                             .system_tuning = {10'000'000, 1, 1}};
constexpr MpegEncoderSettings kVideoCdSettings{.group_length = 15,
                                               .reference_distance = 3,
                                               .kind = MpegStreamKind::VideoCd,
                                               .video_tuning = {8, 4, 8, 12, 2, 0, 1},
                                               .system_tuning = {10'000'000, 3, 1}};
constexpr MpegValues kVideoCdValues{
    .video_bit_rate = 1'123'000, .frame_rate_code = 4, .audio_bit_rate_index = 6};

// The longest that Poll waits for an event, so that a caller's loop stays responsive.
constexpr std::chrono::milliseconds kEventWait{1};

}  // namespace

template <class Kind>
Kind& COutputGraphBuilder::AddFilter() {
  auto filter = std::make_unique<Kind>();
  // Taken before the pointer moves into the graph; the filter itself stays where it is, so the
  // reference holds as long as the graph keeps it.
  Kind& added = *filter;
  graph_->AddFilter(std::move(filter));
  return added;
}

bool COutputGraphBuilder::BuildMpegGraph(const std::string& path, const OutputFormat& format,
                                         SampleSource& source, const MpegValues& values) {
  return BuildMpeg(path, format, source, kMpeg1Settings, values);
}

bool COutputGraphBuilder::BuildMpeg2Graph(const std::string& path, const OutputFormat& format,
                                          SampleSource& source, const MpegValues& values) {
  return BuildMpeg(path, format, source, kMpeg2Settings, values);
}

bool COutputGraphBuilder::BuildVideoCdGraph(const std::string& path, const OutputFormat& format,
                                            SampleSource& source) {
  return BuildMpeg(path, format, source, kVideoCdSettings, kVideoCdValues);
}

bool COutputGraphBuilder::BuildDvAviGraph(const std::string& path, const OutputFormat& format,
                                          SampleSource& source) {
  if (!BuildAviGraph(path, format, source, AviWriter::kDvEncoder, 0)) return false;
  // The limits come after the build, because StartBuild makes new callbacks, and before Run,
  // because limited_ is not atomic and the streaming threads read it. A failed build has no
  // callbacks left, hence the early return above.
  video_callback_->SetLimit();
  audio_callback_->SetLimit();
  return true;
}

bool COutputGraphBuilder::BuildAviGraph(const std::string& path, const OutputFormat& format,
                                        SampleSource& source, std::string_view compressor,
                                        media::Time frame_period) {
  StartBuild(format, source, frame_period);
  auto& writer = AddFilter<AviWriter>();
  writer.SetCompressor(compressor);
  return FinishBuild(writer, path, "Input 01", "Input 02");
}

// Takes the settings by value, so that the shared preset stays as it is while this output's
// numbers go into the copy.
bool COutputGraphBuilder::BuildMpeg(const std::string& path, const OutputFormat& format,
                                    SampleSource& source, MpegEncoderSettings settings,
                                    const MpegValues& values) {
  settings.frame_rate_code = values.frame_rate_code;
  settings.video_bit_rate = values.video_bit_rate;
  settings.audio_bit_rate_index = values.audio_bit_rate_index;
  settings.sample_rate = static_cast<int32_t>(format.sound.nSamplesPerSec);
  StartBuild(format, source, 0);
  auto& writer = AddFilter<media::MpegWriter>();
  if (Failed(writer.SetSettings(settings))) {
    Stop();
    return false;
  }
  return FinishBuild(writer, path, "MPEG Video In", "MPEG Audio In");
}

void COutputGraphBuilder::StartBuild(const OutputFormat& format, SampleSource& source,
                                     media::Time frame_time) {
  // The old graph goes first, as its threads may still call the callbacks that are replaced below.
  graph_.emplace();
  file_left_.reset();
  // The input filters keep plain pointers to the callbacks, which live in this object and so must
  // outlast the graph.
  video_source_ = AddSource(video_callback_.emplace(format.picture, source, frame_time));
  audio_source_ = AddSource(audio_callback_.emplace(format.sound, source));
}

media::Pin* COutputGraphBuilder::AddSource(media::ISourceCallback& callback) {
  auto& input = AddFilter<media::DummyInputFilter>();
  input.SetCallback(&callback);
  // Pins are found by their exact text, so this spelling has to match the filter's own.
  return FindPinByName(input, "OrlinDumyInFilter");
}

bool COutputGraphBuilder::FinishBuild(media::FileWriter& writer, const std::string& path,
                                      std::string_view video_pin, std::string_view audio_pin) {
  writer.SetFileName(path);
  // Set before connecting, so that the Stop after a failed connection can still ask the writer
  // about the file.
  writer_ = &writer;
  const bool connected =
      !Failed(media::FilterGraph::Connect(video_source_, FindPinByName(writer, video_pin))) &&
      !Failed(media::FilterGraph::Connect(audio_source_, FindPinByName(writer, audio_pin)));
  if (!connected) Stop();
  return connected;
}

// False as well when nothing has been built, or when the build failed and cleared the graph.
bool COutputGraphBuilder::Run() { return graph_ && !Failed(graph_->Run()); }

GraphState COutputGraphBuilder::Poll() {
  if (!graph_) return GraphState::Aborted;
  // With nothing more to come, stopping only waits for the encoders and the trailer.
  if (video_callback_->ended() && audio_callback_->ended()) graph_->Stop();
  const std::optional<media::GraphEvent> event = graph_->GetEvent(kEventWait);
  if (!event) return GraphState::Running;
  if (event->code == media::EventCode::Complete) return GraphState::Complete;
  // The low 16 bits of an HRESULT carry the system error: 0x80070070 leaves 0x70, which is 112,
  // disk full. Any other event that is not Complete counts as aborted.
  return (event->error & 0xFFFF) == os::kErrorDiskFull ? GraphState::DiskFull : GraphState::Aborted;
}

void COutputGraphBuilder::Stop() {
  if (graph_) {
    // Once the graph has stopped, nothing writes to the file any more.
    graph_->Stop();
    // The writer belongs to the graph, so its answer has to be fetched before the reset below. A
    // second Stop finds no graph and keeps this answer.
    if (writer_) file_left_ = writer_->FileLeft();
  }
  writer_ = nullptr;
  graph_.reset();
  video_callback_.reset();
  audio_callback_.reset();
}

// Gives the first pin of that name, or null when the filter has none.
media::Pin* COutputGraphBuilder::FindPinByName(const media::Filter& filter, std::string_view name) {
  const auto pins = filter.pins();
  const auto found = std::ranges::find(pins, name, &media::Pin::name);
  return found == pins.end() ? nullptr : *found;
}

}  // namespace engine
