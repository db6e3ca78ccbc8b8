/*
 * Keeps the chosen length as one value that the checked button and the preview both follow. For a
 * clip with a successor, OnInitDialog builds a preview of the two files and a timer draws its
 * frames; otherwise the effect's stock preview is tried and RestartPreview does nothing. Clips,
 * paths and effect must be set before DoModal, since the preview is built on opening.
 */
#include "editor/dialogs/transition_dialog.h"

#include <QPainter>

#include "editor/lists/effect_preview.h"
#include "engine/picture/effect_table.h"
#include "engine/story/time_model.h"

namespace editor {
namespace {

enum Button {
  kOk = 1001,
  kCancel,
  kSecondsBase = 1010,  // A length of n seconds has this number plus n.
  kLongest = 1033,
};

constexpr QRect kPreviewBox({16, 50}, TransitionPreview::kSize);
constexpr int kPreviewTimer = 10;
constexpr int kPreviewPeriodMs = 33;

// 0 for a length that no button stands for.
int ButtonOf(media::Time length) {
  // Tested first, because -1 would round to 0 seconds and match no button.
  if (length == engine::kLongestTransition) return kLongest;
  const int64_t id = kSecondsBase + (length + media::kSecond / 2) / media::kSecond;
  // Ids 1011 to 1032 stand for 1 to 22 seconds. 2.5 s rounds to 3 and gives 1013; 23 s would land
  // on kLongest and so gives 0.
  return id > kSecondsBase && id < kLongest ? static_cast<int>(id) : 0;
}

}  // namespace

CTransitionDlg::CTransitionDlg(QWidget* parent)
    : CSettingsDialog("切り替え効果の設定", SkinBitmap::TransitionDialog,
                      SkinLayout::TransitionDialog, parent) {}

void CTransitionDlg::SetClipPaths(const std::string& outgoing, const std::string& incoming) {
  outgoing_path_ = outgoing;
  incoming_path_ = incoming;
}

void CTransitionDlg::AddClip(media::Time in_point, media::Time out_point,
                             media::Time requested_length) {
  clips_.push_back({in_point, out_point, requested_length});
}

media::Time CTransitionDlg::GetEffectiveLength(int index) const {
  std::vector<engine::ClipSpan> spans;
  for (const TransitionClipRecord& clip : clips_) {
    // The size of spans is the position of the clip at hand, so the clip at `index` takes the
    // length being chosen instead of its recorded one.
    spans.push_back({clip.out_point - clip.in_point,
                     std::ssize(spans) == index ? requested_length_ : clip.requested_length});
  }
  return engine::EffectiveTransitionLength(spans, index);
}

void CTransitionDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  CheckDlgButtonRange(*this, kSecondsBase + 1, kLongest, ButtonOf(requested_length_));
  if (clip_index_ >= 0 && clip_index_ + 1 < std::ssize(clips_)) {
    preview_.emplace(outgoing_path_, incoming_path_);
  } else if (const int effect = engine::FindEffectIndex(effect_code_); effect >= 0) {
    CreateEffectPreview(effect, this, kPreviewBox);
  }
  RestartPreview();
}

void CTransitionDlg::OnPaint(QPainter& painter) {
  CSettingsDialog::OnPaint(painter);
  painter.drawImage(kPreviewBox, frame_);
}

void CTransitionDlg::OnSkinButton(int id) {
  if (id == kOk) OnOK();
  if (id == kCancel) OnCancel();
  if (id == kRemove) EndDialog(kRemove);
  if (id > kSecondsBase && id <= kLongest) {
    // Stored before RestartPreview, which works out the overlap from it.
    requested_length_ =
        id == kLongest ? engine::kLongestTransition : (id - kSecondsBase) * media::kSecond;
    CheckDlgButtonRange(*this, kSecondsBase + 1, kLongest, id);
    RestartPreview();
  }
}

void CTransitionDlg::DrawPreviewFrame() {
  if (!isVisible()) return;
  // RestartPreview starts the timer only once a preview exists, which is what allows the unchecked
  // use of preview_.
  frame_ = preview_->NextFrame();
  update(kPreviewBox);
}

void CTransitionDlg::RestartPreview() {
  if (!preview_) return;
  const media::Time length = GetEffectiveLength(clip_index_);
  // The outgoing clip starts one overlap before its out point: with 10 s and an overlap of 2 s, at
  // 8 s.
  preview_->Restart(clips_[clip_index_].out_point - length, clips_[clip_index_ + 1].in_point,
                    length);
  CreateEffect(effect_code_);
  SetTimer(kPreviewTimer, kPreviewPeriodMs);
}

}  // namespace editor
