#pragma once

#include "editor/dialogs/settings_dialog.h"

namespace editor {

// Switches the tool tips on or off. Set the state before DoModal, and take it back after ui::IDOK.
class CToolTipOptionDlg : public CSettingsDialog {
 public:
  explicit CToolTipOptionDlg(QWidget* parent = nullptr);

  bool tool_tips_on = true;

 protected:
  void OnInitDialog() override;
  void OnSkinButton(int id) override;
};

}  // namespace editor
