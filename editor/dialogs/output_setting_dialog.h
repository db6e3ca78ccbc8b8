#pragma once

#include <string>

#include "editor/dialogs/settings_dialog.h"
#include "engine/output/output_type.h"
#include "platform/media/media_time.h"
#include "platform/os/geometry.h"

class QComboBox;

namespace editor {

// Chooses the kind of movie and its parameters. The getters hold once DoModal has given ui::IDOK.
// DV-AVI and VideoCD have fixed parameters, and MPEG a fixed audio rate, which are not known here.
class COutputSettingDlg : public CSettingsDialog {
 public:
  explicit COutputSettingDlg(QWidget* parent = nullptr);

  engine::OutputType GetOutputType() const;
  media::Time GetFrameDuration() const;
  os::Size GetFrameSize() const;

  // AVI only. The compressor is a display name, or empty for none.
  int GetAudioRate() const;
  std::string CreateSelectedCompressor() const;

  // MPEG only, else 0. The video bit rate is in bits per second.
  int GetVideoBitRate() const;
  int GetAudioBitRateIndex() const;
  int GetFrameRateCode() const;

 protected:
  void OnInitDialog() override;
  void OnSkinButton(int id) override;
  void OnOK() override;

 private:
  // One format's radio buttons, the last of which enables its controls.
  struct Page {
    int first_button;
    int custom_button;
    int choice;
    QComboBox* size = nullptr;
    QComboBox* rate = nullptr;   // Frames per second for AVI, Mbit/s for MPEG.
    QComboBox* audio = nullptr;  // The sample rate for AVI, the bit rate for MPEG.
  };

  void CreateAviControls();
  void CreateMpegControls(Page& page, int first_id, int size_index, const QString& bit_rate);
  void ShowChoices();
  bool IsMpeg() const;
  const Page& CurrentPage() const;

  int format_;
  Page avi_;
  Page mpeg1_;
  Page mpeg2_;
  QComboBox* compressor_ = nullptr;
};

}  // namespace editor
