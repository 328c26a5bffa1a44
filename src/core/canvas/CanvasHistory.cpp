/*
 * Keeps the raster canvas's undo history as a QUndoStack of steps, each holding one rectangle's
 * pixels before and after as colour runs. Callers report changed rectangles through changed(),
 * which are merged until commit() pushes them as one step. A step's before-pixels come from the
 * baseline, a copy of the canvas as of the last commit, which is then brought up to date. Undo and
 * redo commit first, so a gesture under way becomes a step, and return the rectangle to repaint;
 * each step writes both canvas and baseline so the two stay equal.
 */
#include "core/canvas/CanvasHistory.h"

#include "core/canvas/RasterCanvas.h"

#include <QUndoCommand>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace mirubena {

namespace {

// The pixels of a rectangle, row after row, as runs of one colour.
class PixelRuns
{
public:
    // Runs carry on across row ends: a 3 × 2 rectangle with rows AAB and BBB gives two runs, A × 2
    // and B × 4.
    PixelRuns(const QImage &image, QRect rect)
    {
        // The run under way is kept in locals, so the list is touched once a run.
        QRgb colour = 0;
        quint32 length = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = row[x];
                if (length != 0 && pixel == colour) {
                    ++length;
                    continue;
                }
                if (length != 0)
                    m_runs.push_back({colour, length});
                colour = pixel;
                length = 1;
            }
        }
        if (length != 0)
            m_runs.push_back({colour, length});
        // Trimmed so a step holds, and bytes() reports, only what the runs need.
        m_runs.shrink_to_fit();
    }

    // Writes the runs back into rect of each image.
    void paint(QRect rect, QImage &a, QImage &b) const
    {
        // Needs at least one run, that is a non-empty rectangle, and the same rectangle the runs
        // were taken from; left carries a run's remainder into the next row.
        auto run = m_runs.begin();
        quint32 left = run->length;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            QRgb *rowA = reinterpret_cast<QRgb *>(a.scanLine(y));
            QRgb *rowB = reinterpret_cast<QRgb *>(b.scanLine(y));
            int x = rect.left();
            while (x <= rect.right()) {
                if (left == 0)
                    left = (++run)->length;
                // Takes what the run has left, capped at the row's end.
                const int n = int(std::min<quint32>(left, quint32(rect.right() - x + 1)));
                std::fill_n(rowA + x, n, run->colour);
                std::fill_n(rowB + x, n, run->colour);
                x += n;
                left -= quint32(n);
            }
        }
    }

    qsizetype bytes() const { return qsizetype(m_runs.capacity() * sizeof(Run)); }

private:
    struct Run
    {
        QRgb colour;
        quint32 length;
    };
    std::vector<Run> m_runs;
};

// One gesture: its rectangle before and after. Pushing it applies nothing,
// the canvas already shows it.
class CanvasStep : public QUndoCommand
{
public:
    CanvasStep(QImage &canvas, QImage &baseline, QRect rect)
        : m_canvas(canvas)
        , m_baseline(baseline)
        , m_rect(rect)
        , m_before(baseline, rect)
        , m_after(canvas, rect)
    {
    }

    void undo() override { m_before.paint(m_rect, m_canvas, m_baseline); }
    void redo() override
    {
        // QUndoStack::push calls redo at once; that first call is skipped because the canvas
        // already shows the after pixels.
        if (m_pushed)
            m_after.paint(m_rect, m_canvas, m_baseline);
        m_pushed = true;
    }

    QRect rect() const { return m_rect; }
    qsizetype bytes() const { return sizeof(*this) + m_before.bytes() + m_after.bytes(); }

private:
    QImage &m_canvas;
    QImage &m_baseline;
    QRect m_rect;
    PixelRuns m_before;
    PixelRuns m_after;
    bool m_pushed = false;
};

void copyRect(const QImage &from, QImage &to, QRect rect)
{
    const size_t bytes = size_t(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(to.scanLine(y)) + rect.left(),
                    reinterpret_cast<const QRgb *>(from.constScanLine(y)) + rect.left(), bytes);
}

} // namespace

CanvasHistory::CanvasHistory(RasterCanvas &canvas, int limit)
    : m_canvas(canvas)
{
    // Set while the stack is still empty, as QUndoStack requires; past the limit the oldest steps
    // are dropped.
    m_stack.setUndoLimit(limit);
    reset();
}

CanvasHistory::~CanvasHistory() = default;

void CanvasHistory::reset()
{
    m_stack.clear();
    m_pending = QRect();
    // A deep copy: the canvas keeps writing into its own image.
    m_baseline = m_canvas.image().copy();
}

void CanvasHistory::changed(QRect rect)
{
    // Clipped to the canvas and united with earlier changes as one bounding rectangle: (0,0,2,2)
    // and (5,5,1,1) commit as one step over (0,0,6,6).
    m_pending |= rect.intersected(m_canvas.image().rect());
}

void CanvasHistory::commit()
{
    if (m_pending.isEmpty())
        return;
    const QRect rect = std::exchange(m_pending, QRect());
    QImage &canvas = m_canvas.pixels();
    // The step must read the baseline's old pixels before copyRect overwrites them with the
    // canvas's new ones.
    m_stack.push(new CanvasStep(canvas, m_baseline, rect));
    copyRect(canvas, m_baseline, rect);
}

QRect CanvasHistory::undo()
{
    commit();
    if (!m_stack.canUndo())
        return {};
    // The step undo reverts sits just below the stack's index; its rectangle is read before undo
    // moves the index.
    const QRect rect = static_cast<const CanvasStep *>(m_stack.command(m_stack.index() - 1))->rect();
    m_stack.undo();
    return rect;
}

QRect CanvasHistory::redo()
{
    commit();
    if (!m_stack.canRedo())
        return {};
    // Redo reapplies the step at the index itself.
    const QRect rect = static_cast<const CanvasStep *>(m_stack.command(m_stack.index()))->rect();
    m_stack.redo();
    return rect;
}

qsizetype CanvasHistory::stepBytes() const
{
    qsizetype total = 0;
    // Counts each step's own size and run storage; the baseline copy is not included.
    for (int i = 0; i < m_stack.count(); ++i)
        total += static_cast<const CanvasStep *>(m_stack.command(i))->bytes();
    return total;
}

} // namespace mirubena
