#include "core/measurement/Measurement.h"

namespace mirubena {

Measurement::Measurement(QSize canvasSize)
    : m_canvas(canvasSize)
    , m_history(m_canvas)
    , m_tracer(m_canvas, &m_history)
{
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
    const PointCounts now = countPoints(m_canvas.image(), *m_lastCount->mode);
    return now.green != m_lastCount->counts.green || now.red != m_lastCount->counts.red;
}

QRect Measurement::clear()
{
    const QRect cleared = m_canvas.clear();
    m_history.reset();
    return cleared;
}

QRect Measurement::startOver()
{
    m_lastCount.reset();
    return clear();
}

} // namespace mirubena
