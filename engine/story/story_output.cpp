// The output job: it renders a story into a file while the calling thread shows the progress.

#include "engine/output/output_watch.h"
#include "engine/story/story_project.h"
#include "engine/story/story_samples.h"

namespace engine {
namespace {

// What holds for as long as an output runs.
class RunningOutput {
 public:
  // The story converts between frames and times by its own period, so it takes on the output's
  // period for the run. The editing period is read in the initialiser list, before the body
  // replaces it, and the destructor puts it back on every way out of Output.
  RunningOutput(CStoryProject& story, media::Time period, DisplayKeeper* display)
      : story_(story), editing_period_(story.GetFramePeriod()), display_(display) {
    story_.SetFramePeriod(period);
    if (display_) display_->KeepDisplayOn(true);
  }
  RunningOutput(const RunningOutput&) = delete;
  RunningOutput& operator=(const RunningOutput&) = delete;
  ~RunningOutput() {
    if (display_) display_->KeepDisplayOn(false);
    story_.SetFramePeriod(editing_period_);
  }

 private:
  CStoryProject& story_;
  const media::Time editing_period_;
  DisplayKeeper* const display_;
};

const char* TitleOf(OutputType type) {
  switch (type) {
    case OutputType::Mpeg1:
      return "MPEGファイルを作成中";
    case OutputType::Mpeg2:
      return "MPEG2ファイルを作成中";
    case OutputType::VideoCd:
      return "VideoCDファイルを作成中";
    default:
      // DvAvi and any other type without a case of its own share this title.
      return "AVIファイルを作成中";
  }
}

// Only connects the parts; nothing runs until Output calls Run. The frame period is passed on for
// the default case alone, but has to be positive for every type.
bool BuildGraph(COutputGraphBuilder& builder, const OutputSettings& settings,
                SampleSource& source) {
  const auto format = OutputFormat::Of({settings.width, settings.height}, settings.audio_rate);
  if (!format || settings.frame_period <= 0) return false;
  const MpegValues mpeg{settings.video_bit_rate, settings.frame_rate_code,
                        settings.audio_bit_rate_index};
  switch (settings.type) {
    case OutputType::DvAvi:
      return builder.BuildDvAviGraph(settings.path, *format, source);
    case OutputType::Mpeg1:
      return builder.BuildMpegGraph(settings.path, *format, source, mpeg);
    case OutputType::Mpeg2:
      return builder.BuildMpeg2Graph(settings.path, *format, source, mpeg);
    case OutputType::VideoCd:
      return builder.BuildVideoCdGraph(settings.path, *format, source);
    default:
      return builder.BuildAviGraph(settings.path, *format, source, settings.compressor,
                                   settings.frame_period);
  }
}

void ShowPercent(OutputProgress& progress, OutputType type, int percent) {
  progress.SetText(std::string(TitleOf(type)) + "(" + std::to_string(percent) + "%)");
  progress.Update(percent, 100);
}

// The callback shows the preview, handles messages and reports the percentage while the output
// runs. A false from Pump is handed on to WatchOutput, and an answer without a state is reported
// as Cancelled. With no progress view the callback keeps answering true, so nothing in it can stop
// the run.
OutputResult Watch(COutputGraphBuilder& builder, StorySamples& samples, OutputType type,
                   OutputProgress* progress) {
  if (progress) {
    progress->Create();
    ShowPercent(*progress, type, 0);
  }
  const std::optional<GraphState> state = WatchOutput(builder, [&] {
    samples.ShowPreview();
    if (!progress) return true;
    if (!samples.Pump(*progress)) return false;
    ShowPercent(*progress, type, samples.PercentDone());
    return true;
  });
  // A frame that arrived after the last callback can still be shown here.
  samples.ShowPreview();
  if (progress) progress->Destroy();
  if (!state) return OutputResult::Cancelled;
  if (state == GraphState::Complete) return OutputResult::Done;
  return state == GraphState::DiskFull ? OutputResult::DiskFull : OutputResult::Aborted;
}

}  // namespace

OutputResult CStoryProject::Output(const OutputSettings& settings, const OutputViews& views,
                                   std::optional<os::FileStatus>* file_left) {
  // Emptied first, so that the early return below leaves no file reported.
  if (file_left) file_left->reset();
  StorySamples samples(*this, settings.audio_rate, views.preview);
  // Stays empty until the preparations have succeeded, so an output that cannot start changes
  // neither the frame period nor the display. It stands before the builder and is therefore
  // destroyed after it.
  std::optional<RunningOutput> running;
  // Last, so that its threads have ended before anything that they use goes away.
  COutputGraphBuilder builder;
  // The path is compared with the story's own sources before the builder receives it, so an output
  // cannot replace a clip or title picture that it has to read.
  if (ContainsFile(settings.path) || !BuildGraph(builder, settings, samples) ||
      !samples.CreateSurfaces({settings.width, settings.height})) {
    return OutputResult::CannotStart;
  }
  running.emplace(*this, settings.frame_period, views.display);
  const OutputResult result = builder.Run() ? Watch(builder, samples, settings.type, views.progress)
                                            : OutputResult::CannotStart;
  // Whether the file is this output's is known only where the writer opened it.
  builder.Stop();
  if (file_left) *file_left = builder.FileLeft();
  return result;
}

}  // namespace engine
