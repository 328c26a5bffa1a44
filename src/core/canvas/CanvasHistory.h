#pragma once

#include <QImage>
#include <QRect>
#include <QUndoStack>

namespace mirubena {
class RasterCanvas;
}

namespace mirubena {

// Undo and redo of the analysis canvas, one step per gesture.
//
// Drawing calls changed() with each rectangle it touched; commit() closes the
// gesture and keeps, for the union of those rectangles only, its pixels before
// and after, each run-length coded (a fill is a few runs per row). What was
// before is read from a baseline: one copy of the canvas as the last step left
// it, brought up to date over the committed rectangle alone. So a gesture
// costs nothing until it ends, and a fill, whose reach nobody knows before it
// runs, needs no copy taken in advance.
//
// Pixels only: the pen's width and current point are not part of a step.
class CanvasHistory
{
public:
    static constexpr int DefaultLimit = 200;

    explicit CanvasHistory(RasterCanvas &canvas, int limit = DefaultLimit);
    ~CanvasHistory();

    // The canvas was cleared or replaced as a whole: forget every step.
    void reset();

    // A drawing operation changed (at most) rect, in canvas pixels.
    void changed(QRect rect);
    // Closes the gesture: a step when anything changed. A new step drops the
    // steps that were undone.
    void commit();

    // Each first commits an open gesture, then returns the rectangle of the
    // canvas it restored (empty when there was nothing to undo or redo).
    QRect undo();
    QRect redo();

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    int steps() const { return m_stack.count(); }
    // Bytes held by the kept steps, without the baseline.
    qsizetype stepBytes() const;
    qsizetype baselineBytes() const { return m_baseline.sizeInBytes(); }

private:
    RasterCanvas &m_canvas;
    QImage m_baseline;
    QRect m_pending;
    QUndoStack m_stack;
};

} // namespace mirubena
