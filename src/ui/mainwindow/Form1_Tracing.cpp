// Tracing and marking: the views hand their gestures to the measurement,
// which draws on the canvas and tells the canvas view; the window keeps the
// mouse pointer, the trace width and the zoom both views share.
#include "core/measurement/Measurement.h"
#include "core/measurement/TraceWidth.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ViewZoom.h"

#include <QLineEdit>

namespace mirubena {

// The crosshair shows while a stroke on the load view is under way.
void Form1::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    setMousePointer(MousePointer::Crosshair);
    m_measurement->loadViewPressed(position, button);
}

void Form1::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    m_measurement->loadViewMoved(position, buttons);
}

void Form1::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    m_measurement->loadViewReleased(position, button);
    setMousePointer(MousePointer::Arrow);
}

void Form1::canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers)
{
    m_measurement->canvasPressed(position, modifiers);
}

void Form1::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    m_measurement->canvasMoved(position, buttons);
}

void Form1::canvasReleased()
{
    m_measurement->canvasReleased();
}

void Form1::raiseTraceWidth()
{
    if (const auto step = traceWidthUp(Text1->text(), m_env.locale())) {
        const int before = m_measurement->drawWidth();
        Text1->setText(step->text);
        m_measurement->setDrawWidth(step->width);
        tellAboutWideLine(before, step->width);
    }
}

void Form1::lowerTraceWidth()
{
    if (const auto step = traceWidthDown(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        m_measurement->setDrawWidth(step->width);
    }
}

void Form1::undoCanvas()
{
    tellIfCountsAreOld(m_measurement->undo());
}

void Form1::redoCanvas()
{
    tellIfCountsAreOld(m_measurement->redo());
}

// Both views show the canvas at the same zoom, from the same point.
void Form1::showCanvasThroughZoom()
{
    m_zoom = new ViewZoom(this);
    Image1->showThrough(m_zoom, m_measurement->canvas().size());
    Picture1->showThrough(m_zoom, m_measurement->canvas().size());
}

void Form1::zoomViews(int steps)
{
    Picture1->zoomBy(steps);
}

void Form1::panViews(int across, int down)
{
    Picture1->panByQuarter(across, down);
}

} // namespace mirubena
