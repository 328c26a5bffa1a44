#pragma once

#include <QPointF>
#include <QRect>
#include <Qt>

namespace mirubena {
class RasterCanvas;
}

namespace mirubena {

class CanvasHistory;

// The rules of tracing and marking on the analysis canvas, fed the mouse
// gestures of the load view and of the canvas. Positions are in canvas
// pixels, possibly fractional, as the views hand them at any zoom (see
// ViewMapping); each is drawn at the nearest pixel. Every
// call returns the rectangle of the canvas it may have changed, in canvas
// pixels, so the view repaints just that.
//
// A gesture runs from a press on either view to the next release on either:
// a left stroke, a right-drag edge, a marking fill with its dot. Presses
// while one is under way belong to it. With a history, every change is noted
// in it and the end of each gesture makes one step.
class Tracer
{
public:
    explicit Tracer(RasterCanvas &canvas, CanvasHistory *history = nullptr);

    // Load view: a left or right press leaves a black dot and starts there;
    // only moves with the left button alone draw; a right release draws the
    // straight edge from the last point and keeps the pen down.
    QRect loadViewPressed(QPointF position, Qt::MouseButton button);
    QRect loadViewMoved(QPointF position, Qt::MouseButtons buttons);
    QRect loadViewReleased(QPointF position, Qt::MouseButton button);

    // Canvas, any button: Shift alone fills the region under the press red,
    // Ctrl alone green, both together the eaten parts' yellow (bounded by
    // black only); neither only starts a stroke. Alt is not part of it: window
    // managers take Alt-clicks for themselves. Every press then leaves a black
    // dot of the draw width.
    QRect canvasPressed(QPointF position, Qt::KeyboardModifiers modifiers);
    QRect canvasMoved(QPointF position, Qt::MouseButtons buttons);
    void canvasReleased();

    bool gestureUnderway() const { return m_gestureUnderway; }

    // The marking fill of the last canvas press reached the canvas's edge: most often an outline with a gap.
    bool lastFillReachedEdge() const;

private:
    void beginGesture();
    void endGesture();
    QRect noted(QRect changed);

    RasterCanvas &m_canvas;
    CanvasHistory *m_history;
    // A stroke is under way: set by any press, cleared by a left release on
    // the load view or any release on the canvas.
    bool m_penDown = false;
    // The last press on the canvas, rounded to whole pixels: where a marking fills.
    int m_fillX = 0;
    int m_fillY = 0;
    bool m_gestureUnderway = false;
    // What the marking fill of the last canvas press painted; empty when
    // that press did not fill.
    QRect m_lastFill;
};

} // namespace mirubena
