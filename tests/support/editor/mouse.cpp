#include "tests/support/editor/mouse.h"

#include <QTest>
#include <QWidget>

namespace test {
namespace {

void Send(QTest::MouseAction action, Qt::MouseButton button, QWidget* widget, QPoint point) {
  QWidget* window = widget->window();
  QTest::mouseEvent(action, window->windowHandle(), button, {}, widget->mapTo(window, point));
}

void MoveAndSend(QTest::MouseAction action, Qt::MouseButton button, QWidget* widget, QPoint point) {
  MouseMove(widget, point);
  Send(action, button, widget, point);
}

}  // namespace

void MouseMove(QWidget* widget, QPoint point) {
  Send(QTest::MouseMove, Qt::NoButton, widget, point);
}

void MousePress(QWidget* widget, QPoint point) {
  MoveAndSend(QTest::MousePress, Qt::LeftButton, widget, point);
}

void MouseRelease(QWidget* widget, QPoint point) {
  Send(QTest::MouseRelease, Qt::LeftButton, widget, point);
}

void Click(QWidget* widget, QPoint point) {
  MoveAndSend(QTest::MouseClick, Qt::LeftButton, widget, point);
}

void Click(QWidget* widget) { Click(widget, widget->rect().center()); }

void RightClick(QWidget* widget, QPoint point) {
  MoveAndSend(QTest::MouseClick, Qt::RightButton, widget, point);
}

void DoubleClick(QWidget* widget, QPoint point) {
  MoveAndSend(QTest::MouseDClick, Qt::LeftButton, widget, point);
}

void MouseDrag(QWidget* widget, QPoint from, QPoint to) {
  MousePress(widget, from);
  MouseMove(widget, to);
  MouseRelease(widget, to);
}

}  // namespace test
