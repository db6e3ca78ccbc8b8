/*
 * Builds the settings for a movie output, either from the user's answers in a dialog or as a fixed
 * small format for the story preview. The chosen settings come back without a path, which the
 * caller must fill in, while the preview's already have theirs.
 */
#include "editor/app/output_choice.h"

#include "editor/dialogs/output_setting_dialog.h"

namespace editor {
namespace {

using engine::OutputSettings;
using engine::OutputType;

constexpr int kCdRate = 44100;
constexpr int kDvRate = 48000;

OutputSettings Movie(OutputType type, os::Size size, media::Time frame_period, int audio_rate) {
  OutputSettings settings;
  settings.type = type;
  settings.width = size.width;
  settings.height = size.height;
  settings.frame_period = frame_period;
  settings.audio_rate = audio_rate;
  return settings;
}

OutputSettings SettingsOf(const COutputSettingDlg& dialog) {
  const OutputType type = dialog.GetOutputType();
  // These two types have a fixed format, so the dialog's frame size and rates are not consulted.
  if (type == OutputType::DvAvi) return Movie(type, {720, 480}, media::kFramePeriod, kDvRate);
  if (type == OutputType::VideoCd) return Movie(type, {352, 240}, media::kFramePeriod, kCdRate);

  // The audio rate of 0 is only held until one of the branches below sets it.
  OutputSettings settings = Movie(type, dialog.GetFrameSize(), dialog.GetFrameDuration(), 0);
  if (type == OutputType::Avi) {
    settings.audio_rate = dialog.GetAudioRate();
    settings.compressor = dialog.CreateSelectedCompressor();
  } else {
    settings.audio_rate = type == OutputType::Mpeg1 ? kCdRate : kDvRate;
    settings.video_bit_rate = dialog.GetVideoBitRate();
    settings.frame_rate_code = dialog.GetFrameRateCode();
    settings.audio_bit_rate_index = dialog.GetAudioBitRateIndex();
  }
  return settings;
}

}  // namespace

std::optional<OutputSettings> ChooseOutputSettings() {
  COutputSettingDlg dialog;
  if (dialog.DoModal() != ui::IDOK) return std::nullopt;
  return SettingsOf(dialog);
}

OutputSettings PreviewMovieSettings(const std::string& path) {
  // This is the length of a frame, not a rate: fifteen of them make 9,999,990 units, just short of
  // ten million.
  constexpr media::Time kFifteenPerSecond = 666'666;
  constexpr int kTelephoneRate = 8000;
  OutputSettings settings = Movie(OutputType::Avi, {160, 120}, kFifteenPerSecond, kTelephoneRate);
  settings.path = path;
  return settings;
}

}  // namespace editor
