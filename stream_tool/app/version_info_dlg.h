/*
 * A framed dialog that gets its parent at construction and its controls in OnInitDialog.
 */
#pragma once

#include "platform/ui/dialog.h"

namespace stream_tool {

// The about box.
class CVersionInfoDlg : public ui::CDialog {
 public:
  explicit CVersionInfoDlg(QWidget* parent) : CDialog(Kind::Framed, parent) {}

 private:
  void OnInitDialog() override;
};

}  // namespace stream_tool
