#pragma once

#include <QApplication>

namespace editor {

class CEditorApp : public QApplication {
 public:
  using QApplication::QApplication;

  // Runs the editor to its end. It returns at once on a screen that is too small, and when the
  // user's editor is already running, which then comes to the front.
  void InitInstance();
};

}  // namespace editor
