/*
 * Turns surface pixels into widget positions and sends mouse input to bordered surface views.
 * traceSquare presses at the first corner, sends a held-button move to each of the five corner
 * points and releases where it began, so the view sees one unbroken left-button drag round a
 * closed outline.
 */
#include "support/MouseInput.h"

#include "ui/widgets/SurfaceView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

using namespace mirubena;

void mouseMoveHolding(QWidget *widget, QPoint position, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

QPoint surfacePoint(int x, int y)
{
    // Example: pixel (10, 10) lands at (10 + Border, 10 + Border).
    return QPoint(x + SurfaceView::Border, y + SurfaceView::Border);
}

void traceSquare(QWidget *view, QRect square)
{
    const QPoint corners[] = {square.topLeft(), square.topRight(), square.bottomRight(), square.bottomLeft(),
                              square.topLeft()};
    QTest::mousePress(view, Qt::LeftButton, {}, surfacePoint(corners[0].x(), corners[0].y()));
    for (const QPoint &c : corners)
        mouseMoveHolding(view, surfacePoint(c.x(), c.y()), Qt::LeftButton);
    QTest::mouseRelease(view, Qt::LeftButton, {}, surfacePoint(corners[4].x(), corners[4].y()));
}
