#pragma once

class QWidget;

namespace ui {

// Gives the existing QApplication the suite's font and style, and Qt's own dialogs their Japanese
// texts.
void SetUpApplication();

// The window that dialogs without a parent belong to; null when there is none.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

}  // namespace ui
