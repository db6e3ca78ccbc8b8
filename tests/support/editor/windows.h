#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

// Showing windows and looking at them.
namespace test {

// ui::SetUpApplication, the first time only.
void SetUpApplicationOnce();

// Shows a top-level window and waits until it has the keyboard.
void ShowWindow(QWidget* window);

// Runs the event loop until the condition holds; false when it never does.
bool PumpUntil(const std::function<bool()>& condition);

// Runs `action` from the event loop of the next modal dialog, with that dialog.
void InNextModalDialog(std::function<void(QWidget* dialog)> action);

// The widget as the user sees it, with whatever shows through it.
QImage Grab(QWidget* widget);
QColor ColorAt(QWidget* widget, QPoint point);

// Saves it as `name`.png in the folder that SCREENSHOT_FOLDER names, if that is set.
void Screenshot(QWidget* widget, const std::string& name);

}  // namespace test

void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);
