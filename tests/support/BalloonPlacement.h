#pragma once

#include "ui/mainwindow/Form1.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/UpDownControl.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>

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
inline QString coveredBy(const mirubena::Form1 &form, const QWidget *balloon)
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

// The gap in pixels between two rectangles that do not overlap.
inline int gapBetween(QRect a, QRect b)
{
    return std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1, b.top() - a.bottom() - 1,
                     a.top() - b.bottom() - 1});
}

// The first line of a balloon's text too long for it, which it would break
// in the middle of a word; "" when every line fits whole.
inline QString lineBrokenBy(const mirubena::Balloon *balloon)
{
    for (const QString &line : balloon->text().split(u'\n'))
        if (balloon->fontMetrics().horizontalAdvance(line) > balloon->contentsRect().width())
            return line;
    return QString();
}

// The pointer resting on the result box, which shows its explanation.
inline void hoverResult(mirubena::Form1 &form)
{
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), form.Text3->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form.Text3, &hover);
}

} // namespace BalloonPlacement
