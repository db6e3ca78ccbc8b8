/*
 * Collects a movie's format and parameters in one dialog with three pages of controls, of which
 * only the chosen format's page is visible. OnSkinButton records the format and the page's choice,
 * and ShowChoices brings the whole dialog in line with them. OnOK writes a preset's numbers into
 * the page's combo boxes, so that the getters can read the same boxes for presets and custom
 * settings. Button ids serve as the state itself, so their values and order matter.
 */
#include "editor/dialogs/output_setting_dialog.h"

#include <algorithm>
#include <cmath>

#include "editor/dialogs/controls.h"
#include "platform/media/graph/compressors.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

// A format's button has the number of its background picture.
enum Button {
  // The ids of a page must stay consecutive and end with its custom button, since the code walks
  // them as a range: 15200 to 15203 for MPEG-1, for example.
  kAvi = 15000,
  kMpeg1,
  kMpeg2,
  kDvAvi = 15100,
  kAviCustom,
  kVideoCd = 15200,
  kMpeg1Small,
  kMpeg1Standard,
  kMpeg1Custom,
  kMpeg2Fine = 15300,
  kMpeg2Long,
  kMpeg2Standard,
  kMpeg2Custom,
};

enum Control {
  kCompressorList = 1016,
  kAviSizeList,
  kAviFrameRateBox,
  kAudioRateList,
  // Each MPEG page takes three ids from its first one: 1027 to 1029 and 1031 to 1033.
  kFirstMpeg1Control = 1027,
  kFirstMpeg2Control = 1031,
};

// The order must match kFrameSizes, because the same index selects the entry in the size list and
// the size in GetFrameSize.
enum SizeIndex { k160x120, k320x240, k640x480, k720x480 };
constexpr os::Size kFrameSizes[] = {{160, 120}, {320, 240}, {640, 480}, {720, 480}};

struct MpegPreset {
  Button button;
  const char* bit_rate;
  SizeIndex size;
};

// A choice that is missing here, such as a custom one, keeps what its boxes hold when OnOK runs.
constexpr MpegPreset kMpegPresets[] = {{kMpeg1Small, "0.4", k160x120},
                                       {kMpeg1Standard, "1", k320x240},
                                       {kMpeg2Fine, "8", k720x480},
                                       {kMpeg2Long, "4", k720x480},
                                       {kMpeg2Standard, "6", k720x480}};

constexpr double kMpegFrameRate = 29.97;
constexpr int kMpegFrameRateCode = 4;
constexpr double kBitsPerMegabit = 1'000'000;
constexpr int kLowestBitRate = 400'000;
constexpr int kHighestBitRate = 15'000'000;
constexpr int kLowestFrameRate = 12;
constexpr int kHighestFrameRate = 60;

QStringList FrameSizeNames() {
  QStringList names;
  for (const auto& [width, height] : kFrameSizes) names << QString("%1x%2").arg(width).arg(height);
  return names;
}

// DV has a choice of its own, and the two named encoders are meant for streaming formats.
bool IsOffered(const QString& compressor) {
  const QStringList unwanted{"", "MSScreen encoder DMO", "WMVideo Encoder DMO"};
  return !compressor.startsWith("DV ", Qt::CaseInsensitive) &&
         !unwanted.contains(compressor, Qt::CaseInsensitive);
}

// These two give the text that has to replace one out of range, and else an empty one.
QString FrameRateCorrection(const QString& text) {
  const double rate = DecimalValue(text);
  if (rate < kLowestFrameRate) return QString::number(kLowestFrameRate);
  return rate > kHighestFrameRate ? QString::number(kHighestFrameRate) : QString();
}

// Works in whole bits, so that a floating-point error cannot push "0.4" below the limit. "0.3" is
// 300,000 bits and becomes "0.4"; "16" is over the limit and becomes "14.999999", as does a
// negative number.
QString BitRateCorrection(const QString& text) {
  const double bits = std::round(DecimalValue(text) * kBitsPerMegabit);
  if (bits < 0 || bits > kHighestBitRate) return "14.999999";
  return bits < kLowestBitRate ? "0.4" : "";
}

}  // namespace

COutputSettingDlg::COutputSettingDlg(QWidget* parent)
    : CSettingsDialog("ムービーの出力", SkinBitmap::OutputAviDialog, SkinLayout::OutputDialog,
                      parent),
      format_(kMpeg1),
      avi_{kDvAvi, kAviCustom, kDvAvi},
      mpeg1_{kVideoCd, kMpeg1Custom, kMpeg1Standard},
      mpeg2_{kMpeg2Fine, kMpeg2Custom, kMpeg2Standard} {
  CreateAviControls();
  CreateMpegControls(mpeg1_, kFirstMpeg1Control, k320x240, "1");
  CreateMpegControls(mpeg2_, kFirstMpeg2Control, k720x480, "6");
}

engine::OutputType COutputSettingDlg::GetOutputType() const {
  using enum engine::OutputType;
  if (format_ == kAvi) return avi_.choice == kDvAvi ? DvAvi : Avi;
  if (format_ == kMpeg1) return mpeg1_.choice == kVideoCd ? VideoCd : Mpeg1;
  return Mpeg2;
}

media::Time COutputSettingDlg::GetFrameDuration() const {
  const double rate = IsMpeg() ? kMpegFrameRate : DecimalValue(avi_.rate->currentText());
  // A rate of 0 would divide by zero and a huge one would round to 0, so the result is at least 1.
  return rate > 0 ? std::max<media::Time>(std::llround(media::kSecond / rate), 1) : 1;
}

os::Size COutputSettingDlg::GetFrameSize() const {
  return kFrameSizes[CurrentPage().size->currentIndex()];
}

int COutputSettingDlg::GetAudioRate() const { return avi_.audio->currentText().toInt(); }

std::string COutputSettingDlg::CreateSelectedCompressor() const {
  return compressor_->currentData().toString().toStdString();
}

int COutputSettingDlg::GetVideoBitRate() const {
  if (!IsMpeg()) return 0;
  const double bits = std::round(DecimalValue(CurrentPage().rate->currentText()) * kBitsPerMegabit);
  // Clamps once more, as OnOK accepts a VideoCD without checking its rate. The value matches the
  // "14.999999" of BitRateCorrection.
  if (bits > kHighestBitRate) return kHighestBitRate - 1;
  return bits < kLowestBitRate ? kLowestBitRate : static_cast<int>(bits);
}

int COutputSettingDlg::GetAudioBitRateIndex() const {
  // This is a position in the list, not a rate: 0 stands for "64".
  return IsMpeg() ? CurrentPage().audio->currentIndex() : 0;
}

int COutputSettingDlg::GetFrameRateCode() const { return IsMpeg() ? kMpegFrameRateCode : 0; }

void COutputSettingDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  ShowChoices();
}

void COutputSettingDlg::OnSkinButton(int id) {
  // An id is either a format or a choice within one page. 15203 changes only the choice of mpeg1_,
  // and an id outside these ranges changes neither.
  if (id >= kAvi && id <= kMpeg2) format_ = id;
  for (Page* page : {&avi_, &mpeg1_, &mpeg2_}) {
    if (id >= page->first_button && id <= page->custom_button) page->choice = id;
  }
  ShowChoices();
  CSettingsDialog::OnSkinButton(id);
}

void COutputSettingDlg::OnOK() {
  const Page& page = CurrentPage();
  for (const MpegPreset& preset : kMpegPresets) {
    if (preset.button != page.choice) continue;
    // Filling the boxes, although they are disabled for a preset, is what makes the getters return
    // its values.
    page.rate->setEditText(preset.bit_rate);
    page.size->setCurrentIndex(preset.size);
    page.audio->setCurrentIndex(0);
  }
  const QString text = page.rate->currentText();
  const QString correction = IsMpeg() ? BitRateCorrection(text) : FrameRateCorrection(text);
  if (page.choice == kVideoCd || correction.isEmpty()) return EndDialog(ui::IDOK);
  // The dialog stays open with the corrected rate, so the user sees the change and has to confirm
  // it with another OK.
  page.rate->setEditText(correction);
  page.rate->setFocus();
}

void COutputSettingDlg::CreateAviControls() {
  constexpr int k44100Hz = 3;
  // The first item carries no data, which is why CreateSelectedCompressor gives an empty string
  // for it.
  compressor_ =
      AddDropDownList(this, kCompressorList, ui::Edges(129, 177, 416, 197), {"無圧縮"}, 0);
  for (const auto& [friendly_name, display_name] : media::VideoCompressors()) {
    const QString name = QString::fromUtf8(friendly_name);
    // The name is checked first, so that compressors which are not offered are not tested.
    if (IsOffered(name) && media::TestVideoCompressor(display_name)) {
      compressor_->addItem(name, QString::fromUtf8(display_name));
    }
  }
  avi_.size = AddDropDownList(this, kAviSizeList, ui::Edges(129, 208, 217, 228), FrameSizeNames(),
                              k320x240);
  avi_.rate = AddEditableCombo(this, kAviFrameRateBox, ui::Edges(129, 240, 217, 260),
                               {"15", "29.98", "30"}, "30");
  avi_.audio = AddDropDownList(this, kAudioRateList, ui::Edges(177, 295, 308, 315),
                               {"8000", "11025", "22050", "44100", "48000"}, k44100Hz);
}

void COutputSettingDlg::CreateMpegControls(Page& page, int first_id, int size_index,
                                           const QString& bit_rate) {
  page.size =
      AddDropDownList(this, first_id, ui::Edges(280, 215, 385, 235), FrameSizeNames(), size_index);
  page.rate = AddEditableCombo(
      this, first_id + 1, ui::Edges(280, 246, 385, 266),
      {"0.4", "0.5", "1", "1.15", "1.5", "2", "2.5", "3", "3.5", "4", "5", "6", "8", "10"},
      bit_rate);
  page.audio =
      AddDropDownList(this, first_id + 2, ui::Edges(280, 279, 385, 299),
                      {"64", "96", "112", "128", "160", "192", "224", "256", "320", "384"}, 0);
}

void COutputSettingDlg::ShowChoices() {
  // The format's id is also the number of its picture, so format_ must not hold any other value.
  SetBackground(SkinBitmap{static_cast<uint32_t>(format_)});
  CheckDlgButtonRange(*this, kAvi, kMpeg2, format_);
  for (const Page* page : {&avi_, &mpeg1_, &mpeg2_}) {
    // Compares addresses, which works because CurrentPage returns a reference to the member and
    // not a copy.
    const bool shown = page == &CurrentPage();
    CheckDlgButtonRange(*this, page->first_button, page->custom_button, page->choice);
    for (int id = page->first_button; id <= page->custom_button; ++id) {
      if (CWndButton* button = FindButton(*this, id)) button->setVisible(shown);
    }
    for (QComboBox* control : {page->size, page->rate, page->audio}) {
      control->setVisible(shown);
      // Presets show their page's boxes greyed; only the custom button, the last of the range,
      // opens them to changes.
      control->setEnabled(page->choice == page->custom_button);
    }
  }
  // The compressor list is not part of a Page, since only AVI has one, and so it is handled apart
  // from the loop.
  compressor_->setVisible(!IsMpeg());
  compressor_->setEnabled(avi_.choice == kAviCustom);
}

bool COutputSettingDlg::IsMpeg() const { return format_ != kAvi; }

const COutputSettingDlg::Page& COutputSettingDlg::CurrentPage() const {
  return format_ == kAvi ? avi_ : format_ == kMpeg1 ? mpeg1_ : mpeg2_;
}

}  // namespace editor
