#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/settings_dialog.h"
#include "editor/dialogs/transition_preview.h"

namespace editor {

struct TransitionClipRecord {
  media::Time in_point = 0;
  media::Time out_point = 0;
  media::Time requested_length = 0;
};

// Sets the length of the transition after a clip while it previews it. DoModal gives ui::IDOK,
// ui::IDCANCEL or kRemove. A length of -1 is as long as possible.
class CTransitionDlg : public CSettingsDialog {
 public:
  static constexpr int kRemove = 1003;

  explicit CTransitionDlg(QWidget* parent = nullptr);

  void SetEffectCode(uint32_t code) { effect_code_ = code; }
  void SetTransitionLength(media::Time length) { requested_length_ = length; }
  media::Time GetTransitionLength() const { return requested_length_; }

  // For a clip with a successor: its index, both files, and every clip of the video track in order.
  // Without these the dialog shows the effect's stock preview.
  void SetClipIndex(int index) { clip_index_ = index; }
  void SetClipPaths(const std::string& outgoing, const std::string& incoming);
  void AddClip(media::Time in_point, media::Time out_point, media::Time requested_length);

  // The overlap that the length being chosen would give after that clip.
  media::Time GetEffectiveLength(int index) const;

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnSkinButton(int id) override;
  void OnTimer(int) override { DrawPreviewFrame(); }

 private:
  void DrawPreviewFrame();
  void RestartPreview();
  void CreateEffect(uint32_t code) { preview_->SetEffect(code); }

  std::vector<TransitionClipRecord> clips_;
  int clip_index_ = -1;
  std::string outgoing_path_;
  std::string incoming_path_;
  uint32_t effect_code_ = 0;
  media::Time requested_length_ = 0;
  std::optional<TransitionPreview> preview_;
  QImage frame_;
};

}  // namespace editor
