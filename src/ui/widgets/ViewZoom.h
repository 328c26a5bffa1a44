#pragma once

#include <QObject>
#include <QPointF>

namespace mirubena {

// The zoom and origin the load view and the canvas share, so both always show
// the same part of the canvas: a stroke drawn on one is seen on the other
// where it is drawn.
class ViewZoom : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    double zoom() const { return m_zoom; }
    QPointF origin() const { return m_origin; }

    void set(double zoom, QPointF origin);
    // The whole canvas at 1×.
    void reset() { set(1.0, QPointF()); }

signals:
    void changed();

private:
    double m_zoom = 1.0;
    QPointF m_origin;
};

} // namespace mirubena
