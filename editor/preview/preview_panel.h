#pragma once

#include <memory>
#include <string>

#include "editor/preview/direct_show_control.h"
#include "editor/preview/drop_display.h"
#include "editor/protocol/drag_data.h"
#include "editor/skin/level_bar.h"
#include "editor/skin/skin_dialog.h"
#include "editor/skin/trim_slider.h"

namespace editor {

// Hours, minutes and whole seconds of the time's nearest frame, as the panel's displays show them.
std::string FormatClockTime(media::Time time);

// Plays one file at a time, and lets the user drag the marks of the selected story item. It is made
// with ui::CreateChild, and its parent is the main dialog.
class CPreviewPanelDlg : public CSkinDialog {
 public:
  static constexpr int kToStartButton = 8001;
  static constexpr int kPlayButton = 8002;
  static constexpr int kToEndButton = 8003;
  static constexpr int kPauseButton = 8004;
  static constexpr int kSliderId = 101;
  static constexpr int kVolumeBarId = 102;

  explicit CPreviewPanelDlg(QWidget* parent = nullptr) : CSkinDialog(Kind::Child, parent) {}
  ~CPreviewPanelDlg() override;

  // The clip is then paused at its start. A free clip is no story item, so it has no marks to edit.
  void OpenClip(const std::string& path, const std::string& title, bool free_clip,
                bool delete_on_close);
  void ClearClip();

  // These three give false, and do nothing, when no clip is open. The first two pause.
  bool SetMarks(media::Time in, media::Time out);
  bool SeekTo(media::Time time);
  bool GetPosition(media::Time& position) const;

  void SetPlayBetweenMarks(bool between_marks);
  void Pause();

  // Has the story's length, the marked length and the clip count shown anew.
  void DrawLengthDisplays();

  // Where an output shows its frames.
  CDropDisplayWnd& GetDisplayWindow() const { return *drop_display_; }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnTimer(int id) override;
  void OnSkinButton(int id) override;

 private:
  void CreateVideoControl();
  void CloseClip();
  void ShowPlayButton(bool play);
  void SetTitle(const std::string& title);
  void Play();
  void SeekToStart();
  void SeekToEnd();
  void SeekToFrame(int frame);
  void StartPositionTimer();
  void DrawPositionDisplay();
  media::Time MarkedLength() const;

  void OnSlider(WPARAM wparam);
  void DragMark(SliderPart mark, int frame);
  void SeekToMark(SliderPart mark);
  void OnVolume(int level);
  void OnClipDropped(const DragItemBlock& block);

  std::unique_ptr<CDirectShowControl> video_;  // Null when no clip is open.
  CTrimSliderWnd* slider_ = nullptr;
  CDropDisplayWnd* drop_display_ = nullptr;
  CLevelBarWnd* volume_bar_ = nullptr;
  bool play_between_marks_ = true;
  bool free_clip_ = false;
  std::string file_to_delete_;
  std::string title_;
  media::Time shown_position_ = 0;
  int volume_ = media::kFullVolume;
};

}  // namespace editor
