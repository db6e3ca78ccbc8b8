#include "editor/app/editor_app.h"

int main(int argc, char** argv) {
  editor::CEditorApp app(argc, argv);
  app.InitInstance();
  return 0;
}
