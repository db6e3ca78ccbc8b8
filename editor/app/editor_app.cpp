/*
 * Starts the editor: checks the screen, looks for a running instance, registers the file type,
 * loads the skin and stays in the backdrop's modal loop until it ends. The mutex, skin and
 * backdrop are locals, so they are released when InitInstance returns.
 */
#include "editor/app/editor_app.h"

#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include "editor/app/backdrop_dialog.h"
#include "editor/app/file_association.h"
#include "editor/app/main_layout.h"
#include "editor/protocol/string_table.h"
#include "editor/skin/control_style.h"
#include "editor/skin/resource_module.h"
#include "platform/os/module.h"
#include "platform/os/named_object.h"
#include "platform/ui/application.h"

namespace editor {
namespace {

void RefuseScreen(QSize screen) {
  QMessageBox::warning(nullptr, kProgramName,
                       QString::asprintf("%dx%dの画面解像度では使用になれません。\n"
                                         "800x600以上の画面解像度で使用してください。",
                                         screen.width(), screen.height()));
}

}  // namespace

void CEditorApp::InitInstance() {
  ui::SetUpApplication();
  ApplyControlStyle();
  setWindowIcon(QIcon(QString::fromStdString(os::ShippedFilePath("vendaro.svg"))));

  const QSize screen = primaryScreen()->size();
  if (!kSmallLayout.FitsOn(screen)) return RefuseScreen(screen);

  const os::NamedMutex instance(LoadString(StringId::InstanceName));
  // If the name exists but no backdrop answers, this start goes on.
  if (instance.already_existed() && CBackdropDlg::BringRunningEditorForward()) return;

  RegisterFileAssociation();
  // Declared before the backdrop, so it is destroyed after it.
  CResourceModule skin;
  skin.LoadModule(kSkinModuleName);

  CBackdropDlg backdrop;
  ui::SetMainWindow(&backdrop);
  backdrop.DoModal();
}

}  // namespace editor
