#pragma once

#include <QPoint>

class QWidget;

// A mouse whose events enter at the top-level window, as the desktop's do, so that Qt picks the
// receiver, holds it while a button is down and reports entering and leaving. Points are in the
// given widget's coordinates and may lie outside it. The window must be shown.
namespace test {

void MouseMove(QWidget* widget, QPoint point);

// Moves there first.
void MousePress(QWidget* widget, QPoint point);
void MouseRelease(QWidget* widget, QPoint point);

void Click(QWidget* widget, QPoint point);
void Click(QWidget* widget);  // In the middle.
void RightClick(QWidget* widget, QPoint point);
void DoubleClick(QWidget* widget, QPoint point);

// Press, one move, release.
void MouseDrag(QWidget* widget, QPoint from, QPoint to);

}  // namespace test
