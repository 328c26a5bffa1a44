// Tracing and marking: the views' mouse events go to the tracer, which draws
// on the canvas; the window keeps the mouse pointer and the trace width.
#include "core/measurement/TraceWidth.h"
#include "core/measurement/Measurement.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"

#include <QLineEdit>

namespace mirubena {

// The crosshair shows while a stroke on the load view is under way.
void Form1::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    setMousePointer(MousePointer::Crosshair);
    Picture1->changed(m_measurement->tracer().loadViewPressed(position, button));
}

void Form1::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    Picture1->changed(m_measurement->tracer().loadViewMoved(position, buttons));
}

void Form1::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    Picture1->changed(m_measurement->tracer().loadViewReleased(position, button));
    setMousePointer(MousePointer::Arrow);
}

// A fill that runs to the canvas's edge has most often leaked through a gap:
// a hint, never a stop, since a leaf may run off the picture.
void Form1::canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers)
{
    Picture1->changed(m_measurement->tracer().canvasPressed(position, modifiers));
    if (m_measurement->tracer().lastFillReachedEdge()) {
        const QPoint at =
            Picture1->mapTo(this, position.toPoint() + QPoint(SurfaceView::Border, SurfaceView::Border));
        showHint(
            QRect(at - QPoint(6, 6), QSize(13, 13)),
            QStringLiteral(
                "ぬりつぶしが画面のはしまで広がりました。\n線にすき間がないか見て、Ctrl+Z でもどせます"));
    }
}

void Form1::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    Picture1->changed(m_measurement->tracer().canvasMoved(position, buttons));
}

void Form1::canvasReleased()
{
    m_measurement->tracer().canvasReleased();
}

void Form1::raiseTraceWidth()
{
    if (const auto step = traceWidthUp(Text1->text(), m_env.locale())) {
        const int before = Picture1->canvas().drawWidth();
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
        tellAboutWideLine(before, step->width);
    }
}

void Form1::lowerTraceWidth()
{
    if (const auto step = traceWidthDown(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
    }
}

void Form1::undoCanvas()
{
    const QRect restored = m_measurement->undo();
    Picture1->changed(restored);
    tellIfCountsAreOld(restored);
}

void Form1::redoCanvas()
{
    const QRect restored = m_measurement->redo();
    Picture1->changed(restored);
    tellIfCountsAreOld(restored);
}

} // namespace mirubena
