#include "ui/widgets/CanvasView.h"

#include <QPaintEvent>
#include <QPainter>

CanvasView::CanvasView(QSize outerSize, QWidget *parent)
    : SurfaceView(parent)
    , m_canvas(surfaceSize(outerSize))
{
    setAttribute(Qt::WA_StaticContents);
}

void CanvasView::changed(QRect canvasRect)
{
    if (!canvasRect.isEmpty())
        update(canvasRect.translated(Border, Border));
}

void CanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QRect source = dirty.translated(-Border, -Border).intersected(m_canvas.image().rect());
    painter.drawImage(source.topLeft() + QPoint(Border, Border), m_canvas.image(), source);
    if (!rect().adjusted(Border, Border, -Border, -Border).contains(dirty))
        paintBorder(painter);
}
