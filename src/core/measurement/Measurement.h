#pragma once

#include "core/canvas/CanvasHistory.h"
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/Tracer.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

namespace mirubena {

// One measurement on the analysis canvas: the canvas, its undo history, the
// pen that traces on it, and the last count with the canvas it was made from.
// The main window's views draw it and hand it their gestures; whatever clears
// the canvas goes through here, so the history and the count never outlive
// the marking they belong to.
//
// Rectangles are in canvas pixels: what a call may have changed, for the
// view to repaint.
class Measurement
{
public:
    explicit Measurement(QSize canvasSize);

    const RasterCanvas &canvas() const { return m_canvas; }
    // Writable, for the pen's width and for tests that paint a fixture.
    RasterCanvas &canvas() { return m_canvas; }
    // The pen of both views (see Tracer): its gestures are noted in the history.
    Tracer &tracer() { return m_tracer; }
    const CanvasHistory &history() const { return m_history; }

    // One step of the history back or forward; the rectangle restored.
    QRect undo() { return m_history.undo(); }
    QRect redo() { return m_history.redo(); }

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

private:
    RasterCanvas m_canvas;
    CanvasHistory m_history;
    Tracer m_tracer;
    std::optional<Count> m_lastCount;
};

} // namespace mirubena
