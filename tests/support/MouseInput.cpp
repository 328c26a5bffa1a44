#include "support/MouseInput.h"

#include "ui/widgets/SurfaceView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void mouseMoveHolding(QWidget *widget, QPoint position, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

QPoint surfacePoint(int x, int y)
{
    return QPoint(x + SurfaceView::Border, y + SurfaceView::Border);
}
