/*
 * Routes gestures, undo, redo and clearing to the tracer, history or canvas, and tell turns each
 * non-empty rectangle into a changed signal. The last count holds a pointer to its mode, so that
 * mode must outlive it.
 */
#include "core/measurement/Measurement.h"

namespace mirubena {

// The history is built on the canvas and the tracer on both, so the members must stay declared in
// this order.
Measurement::Measurement(QSize canvasSize, QObject *parent)
    : QObject(parent)
    , m_canvas(canvasSize)
    , m_history(m_canvas)
    , m_tracer(m_canvas, &m_history)
{
}

void Measurement::tell(QRect canvasRect)
{
    if (!canvasRect.isEmpty())
        emit changed(canvasRect);
}

void Measurement::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    tell(m_tracer.loadViewPressed(position, button));
}

void Measurement::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    tell(m_tracer.loadViewMoved(position, buttons));
}

void Measurement::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    tell(m_tracer.loadViewReleased(position, button));
}

void Measurement::canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers)
{
    tell(m_tracer.canvasPressed(position, modifiers));
    if (m_tracer.lastFillReachedEdge())
        emit fillReachedEdge(position);
}

void Measurement::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    tell(m_tracer.canvasMoved(position, buttons));
}

void Measurement::canvasReleased()
{
    m_tracer.canvasReleased();
}

QRect Measurement::undo()
{
    const QRect restored = m_history.undo();
    tell(restored);
    return restored;
}

QRect Measurement::redo()
{
    const QRect restored = m_history.redo();
    tell(restored);
    return restored;
}

const Measurement::Count &Measurement::count(const CountMode &mode)
{
    m_lastCount = Count{&mode, countPoints(m_canvas.image(), mode), m_canvas.image()};
    return *m_lastCount;
}

bool Measurement::countIsOld() const
{
    if (!m_lastCount)
        return false;
    // Recounts on the kept mode's grid and compares only the green and red totals.
    const PointCounts now = countPoints(m_canvas.image(), *m_lastCount->mode);
    return now.green != m_lastCount->counts.green || now.red != m_lastCount->counts.red;
}

QRect Measurement::clear()
{
    const QRect cleared = m_canvas.clear();
    m_history.reset();
    tell(cleared);
    return cleared;
}

QRect Measurement::startOver()
{
    // Dropped before clear, so whatever hears changed or startedOver no longer sees the old count.
    m_lastCount.reset();
    const QRect cleared = clear();
    emit startedOver();
    return cleared;
}

} // namespace mirubena
