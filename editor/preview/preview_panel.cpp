// The preview panel's clip and its transport.

#include "editor/preview/preview_panel.h"

#include "editor/preview/preview_layout.h"
#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "platform/os/file.h"
#include "platform/os/path.h"

namespace editor {
namespace {

using media::FrameToTime;
using media::Time;
using media::TimeToFrame;

constexpr int kPositionTimer = 1;
// At most 200 ticks a second while the position moves; OnTimer drops to the resting interval, 25 a
// second, when it has not changed since the last tick.
constexpr int kPositionTimerMs = 5;
constexpr int kRestingTimerMs = 40;
constexpr int kLoudestLevel = 100;

// A movie takes the picture that reaches the middle of each of its frames. In a clip of another
// rate that may be a later one than at the frame's start, and the user has to see what a cut gives.
constexpr Time kCutLead = media::kFramePeriod / 2 - 1;

// Buttons that the panel does not act on itself: OnSkinButton sends the paired message to the
// parent.
constexpr std::pair<int, int> kCommandOfButton[] = {{8011, WM_PROJECT_OPEN},
                                                    {8012, WM_PROJECT_SAVE},
                                                    {8013, WM_STORY_PREVIEW},
                                                    {8014, WM_MOVIE_OUTPUT}};

}  // namespace

// Also removes a file that was opened with delete_on_close. The child windows still exist here, as
// Qt deletes them later, in the base destructor.
CPreviewPanelDlg::~CPreviewPanelDlg() { CloseClip(); }

void CPreviewPanelDlg::OnInitDialog() {
  LoadLayout(SkinLayout::PreviewPanel);
  ShowPlayButton(true);

  slider_ = ui::CreateChild<CTrimSliderWnd>(this, preview_layout::kSlider, kSliderId);
  slider_->setEnabled(false);
  slider_->SetInsets(8, 8);
  slider_->SetTrackTop(18, 0);
  slider_->SetBitmaps({SkinBitmap::TrimBackground, SkinBitmap::TrimBand, SkinBitmap::TrimThumb,
                       SkinBitmap::TrimInMark, SkinBitmap::TrimOutMark,
                       SkinBitmap::TrimThumbPressed, SkinBitmap::TrimInMarkPressed,
                       SkinBitmap::TrimOutMarkPressed});

  volume_bar_ = ui::CreateChild<CLevelBarWnd>(this, preview_layout::kVolumeBar, kVolumeBarId);
  volume_bar_->SetBitmaps(SkinBitmap::VolumeEmpty, SkinBitmap::VolumeFull);
  volume_bar_->SetRange(0, kLoudestLevel);
  volume_bar_->SetValue(kLoudestLevel);

  drop_display_ = ui::CreateChild<CDropDisplayWnd>(this, preview_layout::kVideo, 0);
  drop_display_->SetOwner(this, WM_CLIP_DROPPED);
}

void CPreviewPanelDlg::OpenClip(const std::string& path, const std::string& title, bool free_clip,
                                bool delete_on_close) {
  // This closes the previous clip and deletes its file if asked to, so it must come before
  // file_to_delete_ is set; otherwise the new clip's own file would be removed.
  CreateVideoControl();
  free_clip_ = free_clip;
  if (delete_on_close) file_to_delete_ = path;

  video_->Open(path);
  // These settings have to follow Open, which resizes the window to the file's picture and sets
  // the format to frames. The volume and the seek lead are refused while no file is open.
  video_->SetVideoSize(preview_layout::kVideo.width(), preview_layout::kVideo.height());
  video_->SetTimeFormatMediaTime();
  video_->SetVolume(volume_);
  video_->SetNotifyTarget(this, WM_GRAPH_NOTIFY);
  video_->SetSeekLead(kCutLead);
  SeekToFrame(0);
  video_->show();

  Time length = 0;
  // A selected story item supplies the marks and the length. Without one the marks are hidden and
  // the length is the file's own.
  const auto item = QueryItem(parentWidget(), StoryItemRef::Selected());
  slider_->ShowMarks(item.has_value());
  if (item) {
    slider_->SetMarks(TimeToFrame(item->in_point), TimeToFrame(item->out_point));
    length = item->length;
  } else {
    video_->GetDuration(length);
  }
  slider_->SetRange(0, TimeToFrame(length));
  slider_->SetPosition(0);
  slider_->setEnabled(true);

  StartPositionTimer();
  SetTitle(title);
  Pause();
}

void CPreviewPanelDlg::ClearClip() {
  CloseClip();
  slider_->setEnabled(false);
  SetTitle({});
  ShowPlayButton(true);
}

void CPreviewPanelDlg::CreateVideoControl() {
  CloseClip();
  video_ = std::make_unique<CDirectShowControl>(this);
  video_->Create(preview_layout::kVideo, 0, false);
  // The drop display has to stay above the video, as drops are taken there and an output's frames
  // are drawn on it.
  video_->stackUnder(drop_display_);
}

void CPreviewPanelDlg::CloseClip() {
  // The player goes first, so that it no longer holds the file when it is removed.
  video_.reset();
  // The exchange empties the name, so a second CloseClip does not remove the file again.
  if (!file_to_delete_.empty()) os::RemoveFile(std::exchange(file_to_delete_, {}));
  KillTimer(kPositionTimer);
  shown_position_ = 0;
  // Null until OnInitDialog has run, and the destructor may come before that.
  if (drop_display_) drop_display_->ClearFrame();
  update();
}

bool CPreviewPanelDlg::SetMarks(Time in, Time out) {
  if (!video_) return false;
  // Two zero points mean that there are no marks to show.
  slider_->ShowMarks(in != 0 || out != 0);
  Pause();
  slider_->SetMarks(TimeToFrame(in), TimeToFrame(out));
  DrawLengthDisplays();
  return true;
}

bool CPreviewPanelDlg::SeekTo(Time time) {
  if (!video_) return false;
  Pause();
  SeekToFrame(TimeToFrame(time));
  slider_->SetPosition(std::clamp(TimeToFrame(time), 0, slider_->GetRange().second));
  return true;
}

bool CPreviewPanelDlg::GetPosition(Time& position) const {
  return video_ && video_->GetPosition(position) == 0;
}

void CPreviewPanelDlg::SetPlayBetweenMarks(bool between_marks) {
  // Play reads the flag only when it starts, so playback under the old setting is ended here.
  Pause();
  play_between_marks_ = between_marks;
}

void CPreviewPanelDlg::Pause() {
  if (!video_) return;
  video_->Pause();
  ShowPlayButton(true);
}

void CPreviewPanelDlg::Play() {
  Time position = 0;
  Time duration = 0;
  if (!GetPosition(position)) return;
  video_->GetDuration(duration);
  const auto [first, last] =
      play_between_marks_ && !free_clip_ ? slider_->GetMarks() : slider_->GetRange();
  const Time start = FrameToTime(first);
  // The slider counts whole frames, so its end may lie just past the file's.
  const Time stop = std::min(FrameToTime(last), duration);
  // A position inside the span is kept, otherwise play begins at its start. With marks at frames
  // 30 and 90, frame 50 plays on from 50, while frames 10 and 90 both start at 30. So pressing
  // play at the end plays the span again.
  video_->SetPositionRange(position >= start && position < stop ? position : start, stop);
  video_->Run();
  ShowPlayButton(false);
  // Brings a resting timer back to the fast interval at once.
  StartPositionTimer();
}

void CPreviewPanelDlg::SeekToStart() { SeekTo(FrameToTime(slider_->GetRange().first)); }

void CPreviewPanelDlg::SeekToEnd() { SeekTo(FrameToTime(slider_->GetRange().second)); }

void CPreviewPanelDlg::SeekToFrame(int frame) {
  // The value is media time, the format that OpenClip sets; under another format it would be
  // misread.
  if (video_) video_->SetPosition(FrameToTime(frame));
}

void CPreviewPanelDlg::ShowPlayButton(bool play) {
  if (QWidget* button = GetDlgItem(kPlayButton)) button->setVisible(play);
  if (QWidget* button = GetDlgItem(kPauseButton)) button->setVisible(!play);
}

void CPreviewPanelDlg::StartPositionTimer() { SetTimer(kPositionTimer, kPositionTimerMs); }

void CPreviewPanelDlg::OnTimer(int) {
  Time position = 0;
  const bool is_open = GetPosition(position);
  // Most of the time the preview stands still, and waking up is then all that it costs.
  SetTimer(kPositionTimer, position == shown_position_ ? kRestingTimerMs : kPositionTimerMs);
  if (!is_open) return;
  slider_->SetPosition(TimeToFrame(position));
  // This overwrites shown_position_, so the comparison that picks the interval must come before
  // it.
  DrawPositionDisplay();
  // The parent gets the address of a local, valid only during the call.
  SendToParent(WM_PREVIEW_POSITION, ui::ToParam(&position));
}

LRESULT CPreviewPanelDlg::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GRAPH_NOTIFY:
      // The stop position was reached. Pausing also brings the play button back.
      if (wparam == EC_COMPLETE) Pause();
      return 0;
    case WM_CLIP_DROPPED:
      OnClipDropped(*ui::FromParam<const DragItemBlock>(wparam));
      return 0;
    case WM_SKIN_SLIDER:
      if (lparam != 0 && video_) OnSlider(wparam);
      return 0;
    case WM_SKIN_LEVEL:
      if (lparam != 0) OnVolume(ui::HighWord(wparam));
      return 0;
    default:
      return CSkinDialog::WindowProc(message, wparam, lparam);
  }
}

void CPreviewPanelDlg::OnSkinButton(int id) {
  if (id == kToStartButton) SeekToStart();
  if (id == kPlayButton) Play();
  if (id == kToEndButton) SeekToEnd();
  if (id == kPauseButton) Pause();
  for (const auto& [button, command] : kCommandOfButton) {
    if (id == button) SendToParent(command);
  }
}

void CPreviewPanelDlg::OnSlider(WPARAM wparam) {
  // The low byte names the part of the slider; the pressed and released flags are tested on the
  // whole value.
  const SliderPart part{static_cast<uint8_t>(wparam)};
  const int frame = slider_->GetLastDragValue();
  if (wparam & kSliderPressed) {
    // A tick during the drag would set the thumb from the player's position, so the timer stays
    // off until the release.
    KillTimer(kPositionTimer);
    Pause();
    if (part != SliderPart::Thumb && !free_clip_) SeekToMark(part);
  } else if (wparam & kSliderReleased) {
    // Dragging a mark moved the video to that mark; this returns it to where the thumb stands.
    SeekToFrame(slider_->GetPosition());
    StartPositionTimer();
    // Sent once when the drag ends, not for each step of it.
    SendToParent(WM_STORY_CHANGED);
  } else if (part == SliderPart::Thumb) {
    slider_->SetPosition(frame);
    SeekToFrame(frame);
    DrawPositionDisplay();
  } else if (!free_clip_) {
    DragMark(part, frame);
  }
}

void CPreviewPanelDlg::DragMark(SliderPart mark, int frame) {
  const auto [in, out] = slider_->GetMarks();
  const bool is_in = mark == SliderPart::InMark;
  // The marks may not meet or cross. With marks at 30 and 90, the in mark can go up to 89 and the
  // out mark down to 31, so one frame is always left.
  if (is_in ? frame >= out : frame <= in) return;
  // Only the dragged point is filled in; the other fields keep the record's defaults.
  ItemMarksRecord marks;
  (is_in ? marks.in_point : marks.out_point) = FrameToTime(frame);
  // The main dialog answers with SetMarks, and may allow less than was asked for.
  SendToParent(WM_STORY_SET_MARKS, ui::ToParam(&marks));
  // Reads the marks back from the slider, so the picture shown is that of the point granted, not
  // the one asked for.
  SeekToMark(mark);
  DrawLengthDisplays();
}

void CPreviewPanelDlg::SeekToMark(SliderPart mark) {
  const auto [in, out] = slider_->GetMarks();
  SeekToFrame(mark == SliderPart::InMark ? in : out);
  DrawPositionDisplay();
}

void CPreviewPanelDlg::OnVolume(int level) {
  // Runs linearly from kSilence at level 0 to 0 at level 100; level 75 gives a quarter of
  // kSilence. The value is kept, so OpenClip can give it to the next clip.
  volume_ = media::kSilence - level * media::kSilence / kLoudestLevel;
  if (video_) video_->SetVolume(volume_);
  volume_bar_->SetValue(level);
}

void CPreviewPanelDlg::OnClipDropped(const DragItemBlock& block) {
  // Comes before OpenClip, which takes its marks and length from whichever story item is selected.
  SendToParent(WM_STORY_SELECT, -1);
  // The last argument keeps the dropped file on disk when the clip is closed.
  OpenClip(block.Path(), os::GetFileTitleOnly(block.Path()), true, false);
  SendToParent(WM_PREVIEW_DROPPED);
}

}  // namespace editor
