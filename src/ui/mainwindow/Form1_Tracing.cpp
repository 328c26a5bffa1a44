// Tracing and marking: the views' mouse events go to the tracer, which draws
// on the canvas; the window keeps the mouse pointer and the trace width.
#include "core/measurement/TraceWidth.h"
#include "core/measurement/Tracer.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"

#include <QLineEdit>

// The crosshair shows while a stroke on the load view is under way.
void Form1::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    setMousePointer(MousePointer::Crosshair);
    Picture1->changed(m_tracer->loadViewPressed(position, button));
}

void Form1::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    Picture1->changed(m_tracer->loadViewMoved(position, buttons));
}

void Form1::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    Picture1->changed(m_tracer->loadViewReleased(position, button));
    setMousePointer(MousePointer::Arrow);
}

void Form1::canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers)
{
    Picture1->changed(m_tracer->canvasPressed(position, modifiers));
}

void Form1::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    Picture1->changed(m_tracer->canvasMoved(position, buttons));
}

void Form1::canvasReleased()
{
    m_tracer->canvasReleased();
}

void Form1::traceWidthUp()
{
    if (const auto step = mirubena::traceWidthUp(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
    }
}

void Form1::traceWidthDown()
{
    if (const auto step = mirubena::traceWidthDown(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
    }
}
