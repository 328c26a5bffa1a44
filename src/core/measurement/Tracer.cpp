#include "core/measurement/Tracer.h"

#include "core/canvas/RasterCanvas.h"

namespace mirubena {

namespace {

// The canvas draws on whole pixels.
QPoint pixel(QPointF position)
{
    return position.toPoint();
}

} // namespace

Tracer::Tracer(RasterCanvas &canvas)
    : m_canvas(canvas)
{
}

void Tracer::beginGesture()
{
    m_gestureUnderway = true;
}

void Tracer::endGesture()
{
    m_gestureUnderway = false;
}

QRect Tracer::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    beginGesture();
    m_penDown = true;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        return m_canvas.setPoint(pixel(position), Packed::Black);
    return {};
}

QRect Tracer::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (buttons == Qt::LeftButton && m_penDown)
        return m_canvas.lineTo(pixel(position), Packed::Black);
    return {};
}

QRect Tracer::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    QRect changed;
    if (m_penDown) {
        if (button == Qt::LeftButton)
            m_penDown = false;
        else if (button == Qt::RightButton)
            changed = m_canvas.lineTo(pixel(position), Packed::Black);
    }
    endGesture();
    return changed;
}

QRect Tracer::canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers)
{
    beginGesture();
    m_penDown = true;
    m_fillX = qRound(position.x());
    m_fillY = qRound(position.y());

    QRect changed;
    const auto marking = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (marking == Qt::ShiftModifier || marking == Qt::ControlModifier) {
        const PackedColor colour = marking == Qt::ShiftModifier ? Packed::Red : Packed::Green;
        changed = m_canvas.floodFill(QPoint(m_fillX, m_fillY), colour);
    }
    return changed | m_canvas.setPoint(pixel(position), Packed::Black);
}

QRect Tracer::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (m_penDown && buttons == Qt::LeftButton)
        return m_canvas.lineTo(pixel(position), Packed::Black);
    return {};
}

void Tracer::canvasReleased()
{
    m_penDown = false;
    endGesture();
}

} // namespace mirubena
