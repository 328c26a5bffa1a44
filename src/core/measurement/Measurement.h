#pragma once

#include "core/canvas/CanvasHistory.h"
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/Tracer.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

namespace mirubena {

// One measurement on the analysis canvas: the canvas, its undo history, the
// pen that traces on it, and the last count with the canvas it was made from.
// It is the only way to change the canvas: the views hand it their gestures,
// the window the pen's width, and whoever shows the canvas hears of every
// change through `changed`. Whatever clears the canvas goes through here, so
// the history and the count never outlive the marking they belong to.
//
// Positions and rectangles are in canvas pixels; positions may be
// fractional (see Tracer).
class Measurement : public QObject
{
    Q_OBJECT

public:
    explicit Measurement(QSize canvasSize, QObject *parent = nullptr);

    const RasterCanvas &canvas() const { return m_canvas; }

    // The gestures of the load view and of the canvas (see Tracer).
    void loadViewPressed(QPointF position, Qt::MouseButton button);
    void loadViewMoved(QPointF position, Qt::MouseButtons buttons);
    void loadViewReleased(QPointF position, Qt::MouseButton button);
    void canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers);
    void canvasMoved(QPointF position, Qt::MouseButtons buttons);
    void canvasReleased();

    // The pen's width in canvas pixels, at least 1.
    int drawWidth() const { return m_canvas.drawWidth(); }
    void setDrawWidth(int width) { m_canvas.setDrawWidth(width); }

    // One step of the history back or forward; the rectangle restored.
    QRect undo();
    QRect redo();

    // The last count: its grid, what it counted and the canvas it counted.
    struct Count
    {
        const CountMode *mode;
        PointCounts counts;
        QImage canvas; // shares the canvas's pixels until the canvas changes
    };
    // Counts the canvas on the mode's grid and keeps it as the last count.
    const Count &count(const CountMode &mode);
    const std::optional<Count> &lastCount() const { return m_lastCount; }
    // The colours the last count saw have changed since (an undo, say): the
    // same grid now counts otherwise. False when there is no count.
    bool countIsOld() const;

    // A white canvas with no history: the marking is gone, the count stays.
    QRect clear();
    // What やり直し and the next specimen do: a white canvas, no history and
    // no count.
    QRect startOver();

signals:
    // The canvas may have changed inside this rectangle.
    void changed(QRect canvasRect);
    // A marking fill ran to the canvas's edge from the pixel under `seed`:
    // most often an outline with a gap.
    void fillReachedEdge(QPointF seed);
    // A new measurement begins on a white canvas (やり直し, the next specimen).
    void startedOver();

private:
    void tell(QRect canvasRect);

    RasterCanvas m_canvas;
    CanvasHistory m_history;
    Tracer m_tracer;
    std::optional<Count> m_lastCount;
};

} // namespace mirubena
