#pragma once

#include "editor/dialogs/settings_dialog.h"
#include "platform/media/media_time.h"

namespace editor {

// Sets where and how long a clip's title picture is shown. DoModal gives ui::IDOK, ui::IDCANCEL or
// kRemove.
class CPictureTimeDlg : public CSettingsDialog {
 public:
  static constexpr int kRemove = 1008;

  explicit CPictureTimeDlg(QWidget* parent = nullptr);

  // Positive at the clip's start, else at its end.
  void SetValue(media::Time duration) { duration_ = duration; }
  media::Time GetValue() const { return duration_; }

 protected:
  void OnInitDialog() override;
  void OnSkinButton(int id) override;
  void OnOK() override;

 private:
  void ShowChoices();

  media::Time duration_ = 3;
  int place_button_ = 0;
  int length_button_ = 0;
};

}  // namespace editor
