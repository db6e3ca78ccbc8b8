/*
 * Edits a working copy of the title's choices and writes it to `settings` only in OnOK. Motion,
 * line layout, shadow switch and text colour live in members, because skinned buttons and the
 * painted palette cannot hold them; the rest stays in child controls and is read when needed.
 * Skinned buttons and text changes go through ShowChoices, which brings checks, enabled states and
 * the sample in line. It dereferences the controls, so OnInitDialog creates them all before its
 * first call.
 */
#include "editor/dialogs/title_setting_dialog.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

#include "editor/dialogs/controls.h"
#include "engine/title/time_limit.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

// Motions 1 to 16 take 17001 to 17016 and kNoMotion follows directly, so one range covers the
// group. The three line ids must stay consecutive and in this order, because LayoutOf uses their
// distance from kLinesLeft as an index.
enum Button {
  kMotionBase = 17000,  // Motion n has this number plus n.
  kNoMotion = 17017,
  kLinesLeft = 17100,
  kLinesCentred,
  kLinesRight,
  kShadowSwitch = 17200,
};

enum Control {
  kTextEdit = 1022,
  kHorizontalList = 1024,
  kVerticalList,
  kFaceList,
  kStyleList = 1029,
  kSizeBox,
  kLeadInEdit,
  kLeadOutEdit,
  kShadowColorList,
};

// The bits of an index into the style list.
constexpr int kBold = 1;
// The style list is ordered by these bits: 0 plain, 1 bold, 2 italic, 3 both.
constexpr int kItalic = 2;

constexpr QRect kSampleBox = ui::Edges(17, 376, 236, 427);
constexpr QRect kPaletteArea = ui::Edges(268, 60, 626, 172);
constexpr int kShadowOffset = 3;

// Limited to the seconds that a project file can hold, which is also more than any font size.
int WholeValue(const QString& text) {
  constexpr int64_t kLimit = engine::kLongestTime / media::kSecond;
  // Clamped while still a double, since converting one that an int cannot hold is undefined. The
  // cast then drops the fraction: 2.9 becomes 2.
  return static_cast<int>(std::clamp<double>(DecimalValue(text), -kLimit, kLimit));
}

int StyleIndexOf(const LOGFONT& font) {
  // What the list cannot express shows as plain: weight 600 gives 0 even with italic set.
  if (font.lfItalic > 1 || (font.lfWeight != FW_NORMAL && font.lfWeight != FW_BOLD)) return 0;
  return (font.lfWeight == FW_BOLD ? kBold : 0) | (font.lfItalic ? kItalic : 0);
}

// A value without a meaning is drawn centred, so it is shown so too.
int AlignmentIndexOf(uint32_t value) {
  const bool at_edge = value == engine::kAlignNear || value == engine::kAlignFar;
  // The engine's values are one above the list's index; OnOK adds the one back.
  return static_cast<int>(at_edge ? value : engine::kAlignCentre) - 1;
}

int LineButtonOf(uint32_t layout) {
  // Right wins when both bits are set, and left is what remains without either.
  if (layout & engine::kLayoutRight) return kLinesRight;
  return layout & engine::kLayoutCentre ? kLinesCentred : kLinesLeft;
}

uint32_t LayoutOf(int line_button) {
  constexpr uint32_t kAlignments[] = {engine::kLayoutLeft, engine::kLayoutCentre,
                                      engine::kLayoutRight};
  // Built afresh, so no other bit of the title's earlier layout is carried over.
  return engine::kLayoutLines | kAlignments[line_button - kLinesLeft];
}

QLineEdit* AddSecondsEdit(QWidget* dialog, int id, const QRect& rect, int seconds) {
  auto* edit = new QLineEdit(QString::number(seconds), dialog);
  PlaceControl(edit, id, rect);
  return edit;
}

}  // namespace

CTitleSettingDlg::CTitleSettingDlg(QWidget* parent)
    : CSettingsDialog("タイトル文字の設定", SkinBitmap::TitleDialog, SkinLayout::TitleDialog,
                      parent) {}

void CTitleSettingDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  // kNoMotion - kMotionBase is 17, so a value outside 1 to 16 becomes 0, no motion.
  motion_ = settings.motion > 0 && settings.motion < kNoMotion - kMotionBase ? settings.motion : 0;
  line_button_ = LineButtonOf(settings.attributes.layout);
  shadow_ = settings.attributes.shadow_on != 0;
  color_ = settings.attributes.text_color;
  CreateTextControl();
  CreateFontControls();
  CreatePlacementControls();
  ShowChoices();
}

void CTitleSettingDlg::OnPaint(QPainter& painter) {
  CSettingsDialog::OnPaint(painter);
  const LOGFONT font = SelectedFont();
  const bool japanese = font.lfCharSet == DEFAULT_CHARSET || font.lfCharSet == SHIFTJIS_CHARSET;
  const auto draw_sample = [&](int offset, COLORREF color) {
    painter.setPen(ui::ToColor(color));
    painter.drawText(kSampleBox.translated(offset, offset), Qt::AlignCenter | Qt::TextSingleLine,
                     japanese ? "Aaあぁアァ亜字" : "AaBbYyZz");
  };
  // Set after the background is painted, so that only the sample is cut off; a large font would
  // otherwise run out of its box.
  painter.setClipRect(kSampleBox);
  painter.setFont(ui::ToFont(font));
  // The shadow goes first so that the text covers it.
  if (shadow_) draw_sample(kShadowOffset, SelectedShadowColor());
  draw_sample(0, color_);
}

void CTitleSettingDlg::OnLButtonDown(QPoint point) {
  // The second click of a double click arrives from anywhere.
  if (IsCaption(point)) return;
  // The palette area begins at 268 but the first cell at 280, so a click at 270 finds no colour
  // and the old one stays.
  color_ = PaletteColorAt(point).value_or(color_);
  update(kSampleBox);
}

// All other points drag the window; the palette is left out so that its clicks select a colour.
bool CTitleSettingDlg::IsCaption(QPoint point) const { return !kPaletteArea.contains(point); }

void CTitleSettingDlg::OnSkinButton(int id) {
  if (id > kMotionBase && id <= kNoMotion) motion_ = id == kNoMotion ? 0 : id - kMotionBase;
  if (id >= kLinesLeft && id <= kLinesRight) line_button_ = id;
  if (id == kShadowSwitch) shadow_ = !shadow_;
  ShowChoices();
  CSettingsDialog::OnSkinButton(id);
}

void CTitleSettingDlg::OnOK() {
  // A skinned button takes no focus, so its click would leave a phrase in conversion behind.
  QGuiApplication::inputMethod()->commit();
  // Enter comes here even while the button is disabled.
  if (text_->document()->isEmpty()) return;
  // From here on `settings` is overwritten. Attributes not assigned below, such as options, keep
  // what they held on opening.
  settings.text = text_->toPlainText().toStdString();
  settings.motion = motion_;
  settings.alignment =
      engine::MakeAlignment(horizontal_->currentIndex() + 1, vertical_->currentIndex() + 1);
  // A motion that cannot rest stores 0, whatever its disabled field still shows.
  settings.lead_in = HasLeadIn(motion_) ? WholeValue(lead_in_->text()) : 0;
  settings.lead_out = HasLeadOut(motion_) ? WholeValue(lead_out_->text()) : 0;

  engine::TitleAttributes& attributes = settings.attributes;
  attributes.font = SelectedFont();
  attributes.text_color = color_;
  attributes.layout = LayoutOf(line_button_);
  attributes.shadow_on = shadow_;
  // Without a shadow, its earlier colour and offsets stay in the settings.
  if (shadow_) {
    attributes.shadow_color = SelectedShadowColor();
    attributes.shadow_x = attributes.shadow_y = kShadowOffset;
  }
  EndDialog(ui::IDOK);
}

void CTitleSettingDlg::CreateTextControl() {
  text_ = new QPlainTextEdit(QString::fromStdString(settings.text), this);
  PlaceControl(text_, kTextEdit, ui::Edges(16, 61, 239, 225));
  text_->setTabChangesFocus(true);
  text_->moveCursor(QTextCursor::End);
  text_->setFocus();
  // Connected after the initial text is in place. ShowChoices needs controls that are created
  // later, so nothing may change the text before they exist.
  connect(text_, &QPlainTextEdit::textChanged, this, &CTitleSettingDlg::ShowChoices);
}

void CTitleSettingDlg::CreateFontControls() {
  face_ = AddDropDownList(this, kFaceList, ui::Edges(100, 233, 238, 253), {}, -1);
  FillFaceBox();
  const auto index_of = [this](const LOGFONT& font) {
    return face_->findText(QString::fromStdString(os::FaceName(font)));
  };
  LOGFONT font = settings.attributes.font;
  // A face missing from the list gives way to the default font as a whole, so the style and size
  // below come from that font too. If it is not listed either, no face is selected.
  if (index_of(font) < 0) font = os::DefaultGuiFont();
  face_->setCurrentIndex(index_of(font));

  style_ = AddDropDownList(this, kStyleList, ui::Edges(100, 259, 238, 279),
                           {"標準", "ﾎﾞｰﾙﾄﾞ", "ｲﾀﾘｯｸ", "ﾎﾞｰﾙﾄﾞｲﾀﾘｯｸ"}, StyleIndexOf(font));
  // The height is widened before abs because the lowest 32-bit value has no positive counterpart.
  // The sign is dropped for display, and SelectedFont puts a minus back.
  size_ = AddEditableCombo(this, kSizeBox, ui::Edges(100, 288, 238, 308),
                           {"4", "6", "8", "9", "10", "11", "12", "14", "18", "24", "48", "72"},
                           QString::number(std::abs(int64_t{font.lfHeight})));
  shadow_color_ = AddDropDownList(this, kShadowColorList, ui::Edges(185, 322, 239, 342),
                                  {"黒", "白"}, settings.attributes.shadow_color != 0);
  for (QComboBox* box : {face_, style_, size_, shadow_color_}) {
    connect(box, &QComboBox::currentTextChanged, this, [this] { update(kSampleBox); });
  }
}

void CTitleSettingDlg::CreatePlacementControls() {
  // The low word of the alignment is the horizontal choice and the high word the vertical one, as
  // OnOK packs them.
  horizontal_ = AddDropDownList(this, kHorizontalList, ui::Edges(443, 212, 512, 232),
                                {"左寄せ", "中央寄せ", "右寄せ"},
                                AlignmentIndexOf(ui::LowWord(settings.alignment)));
  vertical_ = AddDropDownList(this, kVerticalList, ui::Edges(558, 212, 627, 232),
                              {"上寄せ", "中央寄せ", "下寄せ"},
                              AlignmentIndexOf(ui::HighWord(settings.alignment)));
  lead_in_ = AddSecondsEdit(this, kLeadInEdit, ui::Edges(354, 411, 413, 432), settings.lead_in);
  lead_out_ = AddSecondsEdit(this, kLeadOutEdit, ui::Edges(545, 411, 604, 432), settings.lead_out);
}

void CTitleSettingDlg::FillFaceBox() {
  // Many names are longer than the box is wide.
  constexpr int kListWidth = 230;
  face_->view()->setMinimumWidth(kListWidth);

  families_.Enumerate(TRUETYPE_FONTTYPE);
  CFontFamilyList::Cursor cursor;
  for (bool found = families_.GetFirst(cursor); found; found = families_.GetNext(cursor)) {
    const QString face = QString::fromStdString(os::FaceName(cursor.font));
    const bool for_vertical_writing = face.startsWith('@');
    // The item carries its index in families_, because the sort below moves the rows and a row
    // number would no longer lead to its font.
    if (!for_vertical_writing) face_->addItem(face, cursor.index);
  }
  face_->model()->sort(0);
}

void CTitleSettingDlg::ShowChoices() {
  CheckDlgButtonRange(*this, kMotionBase + 1, kNoMotion,
                      motion_ == 0 ? kNoMotion : kMotionBase + motion_);
  CheckDlgButtonRange(*this, kLinesLeft, kLinesRight, line_button_);
  CheckButton(kShadowSwitch, shadow_);
  SetDlgButtonDisabled(*this, ui::IDOK, text_->document()->isEmpty());
  lead_in_->setEnabled(HasLeadIn(motion_));
  lead_out_->setEnabled(HasLeadOut(motion_));
  shadow_color_->setEnabled(shadow_);
  update(kSampleBox);
}

LOGFONT CTitleSettingDlg::SelectedFont() const {
  CFontFamilyList::Cursor cursor;
  cursor.index = face_->currentIndex() < 0 ? -1 : face_->currentData().toInt();
  // Without a usable face a fixed font stands in, and the chosen size and style do not apply.
  if (!families_.GetAt(cursor)) return os::MakeLogFont(os::kGothicFace, -12);
  LOGFONT& font = cursor.font;
  // A negative height in a LOGFONT means the character height, not the cell height. With abs, a
  // typed 24 and a typed -24 both give -24.
  font.lfHeight = -std::abs(WholeValue(size_->currentText()));
  font.lfWeight = style_->currentIndex() & kBold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (style_->currentIndex() & kItalic) != 0;
  return font;
}

COLORREF CTitleSettingDlg::SelectedShadowColor() const {
  return shadow_color_->currentIndex() == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

}  // namespace editor
