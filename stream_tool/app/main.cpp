#include <QApplication>
#include <csignal>

#include "platform/ui/application.h"
#include "stream_tool/app/material_output_dlg.h"

namespace stream_tool {
namespace {

// The program lives as long as its one dialog.
class CMaterialOutputApp : public QApplication {
 public:
  using QApplication::QApplication;

  void InitInstance() {
    ui::SetUpApplication();
    setWindowIcon(ProgramIcon());
    CMaterialOutputDlg dialog;
    ui::SetMainWindow(&dialog);
    dialog.DoModal();
  }
};

}  // namespace
}  // namespace stream_tool

int main(int argc, char** argv) {
  // A limit on the size of files is to be a failed write, which the job reports.
  std::signal(SIGXFSZ, SIG_IGN);
  stream_tool::CMaterialOutputApp app(argc, argv);
  app.InitInstance();
  return 0;
}
