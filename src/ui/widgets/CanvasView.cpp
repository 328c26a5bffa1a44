#include "ui/widgets/CanvasView.h"

#include <QPaintEvent>
#include <QPainter>

namespace mirubena {

CanvasView::CanvasView(RasterCanvas &canvas, QWidget *parent)
    : SurfaceView(parent)
    , m_canvas(canvas)
{
    setAttribute(Qt::WA_StaticContents);
}

void CanvasView::changed(QRect canvasRect)
{
    if (!canvasRect.isEmpty())
        update(canvasRect.translated(Border, Border));
}

void CanvasView::setSampleGrid(const QImage &layer)
{
    m_sampleGrid = layer;
    if (m_sampleGridShown)
        update();
}

void CanvasView::setSampleGridShown(bool shown)
{
    m_sampleGridShown = shown;
    update();
}

void CanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QRect source = dirty.translated(-Border, -Border).intersected(m_canvas.image().rect());
    painter.drawImage(source.topLeft() + QPoint(Border, Border), m_canvas.image(), source);
    if (m_sampleGridShown && !m_sampleGrid.isNull())
        painter.drawImage(source.topLeft() + QPoint(Border, Border), m_sampleGrid, source);
    if (!rect().adjusted(Border, Border, -Border, -Border).contains(dirty))
        paintBorder(painter);
}

} // namespace mirubena
