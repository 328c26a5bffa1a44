/*
 * Applies mouse gestures from the load view and the canvas to the canvas, drawing black dots and
 * lines and, on a canvas press with Shift or Ctrl, a flood fill in a marking colour. Each press
 * begins a gesture and each release ends it, committing one history step; noted passes every
 * change to the optional history. m_penDown decides whether a move draws.
 */
#include "core/measurement/Tracer.h"

#include "core/canvas/CanvasHistory.h"
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/CountColours.h"

namespace mirubena {

namespace {

// The canvas draws on whole pixels.
QPoint pixel(QPointF position)
{
    return position.toPoint();
}

} // namespace

Tracer::Tracer(RasterCanvas &canvas, CanvasHistory *history)
    : m_canvas(canvas)
    , m_history(history)
{
}

// A change outside any gesture (a move with the pen left down by a right or
// middle release) is a step of its own, not the start of the next gesture's.
QRect Tracer::noted(QRect changed)
{
    if (m_history) {
        m_history->changed(changed);
        if (!m_gestureUnderway)
            m_history->commit();
    }
    return changed;
}

bool Tracer::lastFillReachedEdge() const
{
    const QRect whole(QPoint(0, 0), m_canvas.size());
    // An empty fill, meaning the last press did no marking, never counts; otherwise touching any
    // one side of the canvas is enough.
    return !m_lastFill.isEmpty() &&
           (m_lastFill.left() == whole.left() || m_lastFill.top() == whole.top() ||
            m_lastFill.right() == whole.right() || m_lastFill.bottom() == whole.bottom());
}

void Tracer::beginGesture()
{
    m_gestureUnderway = true;
}

void Tracer::endGesture()
{
    m_gestureUnderway = false;
    if (m_history)
        m_history->commit();
}

QRect Tracer::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    beginGesture();
    m_penDown = true;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        return noted(m_canvas.setPoint(pixel(position), Packed::Black));
    return {};
}

QRect Tracer::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (buttons == Qt::LeftButton && m_penDown)
        return noted(m_canvas.lineTo(pixel(position), Packed::Black));
    return {};
}

QRect Tracer::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    QRect changed;
    if (m_penDown) {
        // A left release lifts the pen; a right release draws the straight edge and leaves the pen
        // down; any other button only ends the gesture.
        if (button == Qt::LeftButton)
            m_penDown = false;
        else if (button == Qt::RightButton)
            changed = noted(m_canvas.lineTo(pixel(position), Packed::Black));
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

    m_lastFill = QRect();
    // Only Shift and Ctrl count. With both held, marking equals neither single flag, so the eaten
    // parts' yellow is chosen.
    const auto marking = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (marking) {
        const PackedColor colour = marking == Qt::ShiftModifier     ? Packed::Red
                                   : marking == Qt::ControlModifier ? Packed::Green
                                                                    : CountColours::EatenPacked;
        m_lastFill = noted(m_canvas.floodFill(QPoint(m_fillX, m_fillY), colour));
    }
    // The fill's rectangle is united with the dot's, so one repaint covers both.
    return m_lastFill | noted(m_canvas.setPoint(pixel(position), Packed::Black));
}

QRect Tracer::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (m_penDown && buttons == Qt::LeftButton)
        return noted(m_canvas.lineTo(pixel(position), Packed::Black));
    return {};
}

void Tracer::canvasReleased()
{
    m_penDown = false;
    endGesture();
}

} // namespace mirubena
