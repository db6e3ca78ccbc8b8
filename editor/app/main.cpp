#include <csignal>

#include "editor/app/editor_app.h"

int main(int argc, char** argv) {
  // A file that meets the size limit is to fail its write, which the editor reports, rather than
  // end the editor with the user's story unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  editor::CEditorApp theApp(argc, argv);
  theApp.InitInstance();
  return 0;
}
