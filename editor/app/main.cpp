#include "editor/app/editor_app.h"

int main(int argc, char** argv) {
  editor::CEditorApp theApp(argc, argv);
  theApp.InitInstance();
  return 0;
}
