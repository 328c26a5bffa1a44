#pragma once

#include "ui/mainwindow/Form1.h"
#include "ui/widgets/UpDownControl.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

// Where a balloon hint stands on the main window, for the tests that check
// it covers nothing a pupil needs.
namespace BalloonPlacement {

// A widget's rectangle in the main window's coordinates.
inline QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The first instruction, button or field of the panel a balloon covers, or
// the trace width's field and arrows, or "" for none; the balloon must also
// lie wholly inside the window.
inline QString coveredBy(const Form1 &form, const QWidget *balloon)
{
    if (!form.rect().contains(balloon->geometry()))
        return QStringLiteral("the window's edge");
    for (const QWidget *w : form.Frame4->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (inWindow(w).intersects(balloon->geometry()))
            return w->objectName();
    for (const QWidget *w :
         {static_cast<const QWidget *>(form.Text1), static_cast<const QWidget *>(form.UpDown1)})
        if (inWindow(w).intersects(balloon->geometry()))
            return w->objectName();
    return QString();
}

} // namespace BalloonPlacement
