/*
 * Draws the measurement's raster inside the one-pixel border of a SurfaceView and repaints only
 * what changed. changed() maps a canvas rectangle through the current mapping to widget pixels and
 * schedules just that part. paintEvent then copies only the canvas pixels under the dirty
 * rectangle: one-to-one at identity, scaled through the mapping otherwise. When shown, the sample
 * grid layer is drawn over them.
 */
#include "ui/widgets/CanvasView.h"

#include <QPaintEvent>
#include <QPainter>

namespace mirubena {

CanvasView::CanvasView(const RasterCanvas &canvas, QWidget *parent)
    : SurfaceView(parent)
    , m_canvas(canvas)
{
    // On a resize Qt then sends paint events only for the newly exposed parts.
    setAttribute(Qt::WA_StaticContents);
    // The markings' keys, for a finger on a tablet.
    setHoldOffersMarkings(true);
}

void CanvasView::changed(QRect canvasRect)
{
    // An empty rectangle schedules nothing; the rest is shifted by Border because the surface
    // starts at (Border, Border), and clipped so it never reaches past the surface.
    if (!canvasRect.isEmpty())
        update(mapping().screenRect(canvasRect).translated(Border, Border).intersected(surfaceRect()));
}

void CanvasView::setSampleGrid(const QImage &layer)
{
    m_sampleGrid = layer;
    // A layer set while hidden needs no repaint.
    if (m_sampleGridShown)
        update();
}

void CanvasView::setSampleGridShown(bool shown)
{
    m_sampleGridShown = shown;
    // The grid spans the whole canvas, so the whole view is repainted.
    update();
}

// Only the canvas pixels under the dirty part are drawn, scaled without
// smoothing, so each stays one colour on the screen.
void CanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const ViewMapping shown = mapping();
    // A null layer is never drawn, even with the flag on.
    const bool gridShown = m_sampleGridShown && !m_sampleGrid.isNull();
    if (shown.isIdentity()) {
        // At identity the surface pixel is the canvas pixel: dirty (1,1,10,10) gives source
        // (0,0,10,10), drawn back at (1,1).
        const QRect source = dirty.translated(-Border, -Border).intersected(m_canvas.image().rect());
        painter.drawImage(source.topLeft() + QPoint(Border, Border), m_canvas.image(), source);
        if (gridShown)
            painter.drawImage(source.topLeft() + QPoint(Border, Border), m_sampleGrid, source);
    } else {
        painter.save();
        // Whole canvas pixels scale past the dirty part; the clip keeps them off the border.
        painter.setClipRect(surfaceRect().intersected(dirty));
        const QRect source = shown.canvasRect(dirty.translated(-Border, -Border));
        const QRect target = shown.screenRect(source).translated(Border, Border);
        // Any dirty surface the scaled canvas does not cover is filled white first.
        if (!target.contains(surfaceRect().intersected(dirty)))
            painter.fillRect(surfaceRect().intersected(dirty), Qt::white);
        painter.drawImage(target, m_canvas.image(), source);
        if (gridShown)
            painter.drawImage(target, m_sampleGrid, source);
        painter.restore();
        // The zoom mark sits over the canvas, so it is redrawn whenever the canvas under it was.
        if (dirty.intersects(zoomMarkRect()))
            paintZoomMark(painter);
    }
    // The border is redrawn only when the dirty part reaches the outer ring.
    if (!rect().adjusted(Border, Border, -Border, -Border).contains(dirty))
        paintBorder(painter);
}

} // namespace mirubena
