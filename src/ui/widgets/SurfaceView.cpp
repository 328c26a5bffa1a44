#include "ui/widgets/SurfaceView.h"

#include <QMouseEvent>
#include <QPainter>

namespace mirubena {

SurfaceView::SurfaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click takes the focus from a text field, so Ctrl+Z then undoes the
    // drawing, not the typing.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(QStringLiteral("Ctrl+Z で一つ前にもどせます"));
}

void SurfaceView::mousePressEvent(QMouseEvent *event)
{
    emit pressed(toSurface(event->position()), event->button(), event->modifiers());
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(toSurface(event->position()), event->buttons());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(toSurface(event->position()), event->button());
}

void SurfaceView::paintBorder(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace mirubena
