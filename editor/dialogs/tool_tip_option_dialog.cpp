/*
 * Shows one switch whose state is tool_tips_on itself and leaves the other buttons to the base
 * class.
 */
#include "editor/dialogs/tool_tip_option_dialog.h"

namespace editor {
namespace {

constexpr int kSwitch = 13001;

}  // namespace

CToolTipOptionDlg::CToolTipOptionDlg(QWidget* parent)
    : CSettingsDialog("ツールチップの設定", SkinBitmap::ToolTipOptionDialog,
                      SkinLayout::ToolTipOptionDialog, parent) {}

void CToolTipOptionDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  CheckButton(kSwitch, tool_tips_on);
}

void CToolTipOptionDlg::OnSkinButton(int id) {
  if (id != kSwitch) return CSettingsDialog::OnSkinButton(id);
  // Changes at once rather than on OK, so a cancelled dialog can leave a changed value.
  tool_tips_on = !tool_tips_on;
  CheckButton(kSwitch, tool_tips_on);
}

}  // namespace editor
