#include "tests/support/editor/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <mutex>

#include "platform/ui/application.h"

namespace test {
namespace {

// This only bounds a failure, so it is long enough for a busy machine.
constexpr int kPatienceMs = 60'000;

}  // namespace

void SetUpApplicationOnce() {
  static std::once_flag once;
  std::call_once(once, ui::SetUpApplication);
}

void ShowWindow(QWidget* window) {
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window, kPatienceMs));
}

bool PumpUntil(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, kPatienceMs);
}

void InNextModalDialog(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, [action = std::move(action)] {
    if (QWidget* dialog = QApplication::activeModalWidget()) return action(dialog);
    InNextModalDialog(action);
  });
}

QImage Grab(QWidget* widget) {
  QWidget* window = widget->window();
  return window->grab({widget->mapTo(window, QPoint()), widget->size()}).toImage();
}

QColor ColorAt(QWidget* widget, QPoint point) { return Grab(widget).pixelColor(point); }

void Screenshot(QWidget* widget, const std::string& name) {
  if (const char* folder = std::getenv("SCREENSHOT_FOLDER")) {
    Grab(widget).save(QString::fromStdString(folder + ("/" + name) + ".png"));
  }
}

}  // namespace test

void PrintTo(const QColor& color, std::ostream* out) { PrintTo(color.name(), out); }

void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
