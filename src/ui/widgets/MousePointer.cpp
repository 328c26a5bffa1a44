/*
 * Keeps at most one override cursor on the application. Setting a shape first pops every stacked
 * override, then pushes one for Crosshair or Hourglass; Arrow leaves none. mousePointer reads the
 * shape back.
 */
#include "ui/widgets/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace mirubena {

void setMousePointer(MousePointer shape)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape == MousePointer::Crosshair)
        QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    else if (shape == MousePointer::Hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

MousePointer mousePointer()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return MousePointer::Arrow;
    // Any other override shape reads as Hourglass.
    return cursor->shape() == Qt::CrossCursor ? MousePointer::Crosshair : MousePointer::Hourglass;
}

} // namespace mirubena
