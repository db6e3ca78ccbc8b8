/*
 * Builds the about box when it is opened, with fixed places in dialog units and an OK button that
 * ends it through OnOK.
 */
#include "stream_tool/app/version_info_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "stream_tool/app/resources.h"

namespace stream_tool {

void CVersionInfoDlg::OnInitDialog() {
  setWindowTitle("Muxoraのﾊﾞｰｼﾞｮﾝ情報");
  setFixedSize(FromDialogUnits({0, 0, 235, 55}).size());

  auto* icon = new QLabel(this);
  icon->setGeometry(FromDialogUnits({12, 13, 28, 28}));
  // Needs the geometry set above: 28 units are 49 pixels both ways.
  icon->setPixmap(ProgramIcon().pixmap(icon->size()));

  auto* version = new QLabel("Muxora Version 1.0", this);
  version->setGeometry(FromDialogUnits({50, 13, 115, 28}));

  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(FromDialogUnits({175, 20, 50, 14}));
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  CenterWindow();
}

}  // namespace stream_tool
