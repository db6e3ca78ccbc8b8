/*
 * Packs two choices, place and length, into the sign and size of one duration. Opening turns the
 * duration into two button ids, clicks change only those ids, and OnOK writes them back, so a
 * cancelled dialog leaves the duration as it was.
 */
#include "editor/dialogs/picture_time_dialog.h"

#include <cstdlib>

namespace editor {
namespace {

enum Button { kOk = 1001, kCancel, kAtStart, kAtEnd, kThreeSeconds, kFiveSeconds, kSevenSeconds };

// The three length ids must stay consecutive: kSevenSeconds is two after kThreeSeconds, which
// gives 3 + 2 * 2 = 7.
constexpr int SecondsOf(int length_button) { return 3 + 2 * (length_button - kThreeSeconds); }

}  // namespace

CPictureTimeDlg::CPictureTimeDlg(QWidget* parent)
    : CSettingsDialog("タイトル画像の設定", SkinBitmap::PictureTimeDialog,
                      SkinLayout::PictureTimeDialog, parent) {}

void CPictureTimeDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  place_button_ = duration_ > 0 ? kAtStart : kAtEnd;
  // Rounds to the nearest second: 4.6 s selects five seconds, while 4.4 s gives 4, which matches
  // no button and leaves three.
  const int64_t seconds = (std::abs(duration_) + media::kSecond / 2) / media::kSecond;
  length_button_ = kThreeSeconds;
  for (const int id : {kFiveSeconds, kSevenSeconds}) {
    if (SecondsOf(id) == seconds) length_button_ = id;
  }
  ShowChoices();
}

void CPictureTimeDlg::OnSkinButton(int id) {
  if (id == kAtStart || id == kAtEnd) place_button_ = id;
  if (id >= kThreeSeconds && id <= kSevenSeconds) length_button_ = id;
  ShowChoices();
  if (id == kOk) OnOK();
  if (id == kCancel) OnCancel();
  if (id == kRemove) EndDialog(kRemove);
}

void CPictureTimeDlg::OnOK() {
  duration_ = (place_button_ == kAtEnd ? -1 : 1) * SecondsOf(length_button_) * media::kSecond;
  EndDialog(ui::IDOK);
}

void CPictureTimeDlg::ShowChoices() {
  CheckDlgButtonRange(*this, kAtStart, kAtEnd, place_button_);
  CheckDlgButtonRange(*this, kThreeSeconds, kSevenSeconds, length_button_);
}

}  // namespace editor
