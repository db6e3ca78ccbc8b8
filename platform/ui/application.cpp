/*
 * Applies the application-wide locale, translation, style and font, and keeps the main window for
 * dialogs that have no parent.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <clocale>

#include "platform/ui/font.h"

namespace ui {
namespace {

// The QPointer turns null when the window is destroyed, so MainWindow does not return a dangling
// pointer.
QPointer<QWidget>& MainWindowPointer() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

void SetUpApplication() {
  // Qt adopts the user's locale, but "29.98" has to be the same number everywhere.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(qApp);
  if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setStyle("Fusion");
  QApplication::setFont(ToFont(os::DefaultGuiFont()));
  // Dialogs come and go as top-level windows; closing the last visible one must not end the event
  // loop.
  QApplication::setQuitOnLastWindowClosed(false);
}

QWidget* MainWindow() { return MainWindowPointer(); }

void SetMainWindow(QWidget* window) { MainWindowPointer() = window; }

}  // namespace ui
