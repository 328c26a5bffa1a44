// The canvas history's memory and the cost of undo and redo against the fill
// they undo; the whole-canvas pixel count against the grid count.
#include "core/canvas/CanvasHistory.h"
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/PointCount.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace mirubena;

namespace {

// The analysis canvas's size.
const QSize CanvasSize(455, 399);

// 100 strokes of 20 segments each, as a hand traces an outline; reports the
// bytes the steps hold and the one baseline copy beside them.
void BM_HistoryOf100Strokes(benchmark::State &state)
{
    qsizetype stepBytes = 0, baselineBytes = 0;
    for (auto _ : state) {
        RasterCanvas canvas(CanvasSize);
        CanvasHistory history(canvas);
        QRandomGenerator random(7);
        for (int stroke = 0; stroke < 100; ++stroke) {
            QPoint p(random.bounded(CanvasSize.width()), random.bounded(CanvasSize.height()));
            history.changed(canvas.setPoint(p));
            for (int segment = 0; segment < 20; ++segment) {
                p += QPoint(random.bounded(-6, 7), random.bounded(-6, 7));
                history.changed(canvas.lineTo(p));
            }
            history.commit();
        }
        stepBytes = history.stepBytes();
        baselineBytes = history.baselineBytes();
    }
    state.counters["step_bytes"] = double(stepBytes);
    state.counters["baseline_bytes"] = double(baselineBytes);
}
BENCHMARK(BM_HistoryOf100Strokes)->Unit(benchmark::kMillisecond);

// 100 fills of the whole canvas, red and green in turn, each with its dot.
void BM_HistoryOf100WholeFills(benchmark::State &state)
{
    qsizetype stepBytes = 0;
    for (auto _ : state) {
        RasterCanvas canvas(CanvasSize);
        CanvasHistory history(canvas);
        for (int fill = 0; fill < 100; ++fill) {
            const QPoint seed(10 + fill, 10 + fill);
            history.changed(canvas.floodFill(seed, fill % 2 ? Packed::Green : Packed::Red));
            history.changed(canvas.setPoint(seed));
            history.commit();
        }
        stepBytes = history.stepBytes();
    }
    state.counters["step_bytes"] = double(stepBytes);
    state.counters["canvas_bytes"] = double(RasterCanvas(CanvasSize).image().sizeInBytes());
}
BENCHMARK(BM_HistoryOf100WholeFills)->Unit(benchmark::kMillisecond);

// One whole-canvas fill, its commit, its undo and its redo, each timed in the
// same iteration; the counters are each one's time over the fill's.
void BM_UndoRedoAgainstTheFill(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    RasterCanvas canvas(CanvasSize);
    CanvasHistory history(canvas);
    Clock::duration fill{}, commit{}, undo{}, redo{};
    bool red = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QRect filled = canvas.floodFill(QPoint(200, 200), red ? Packed::Red : Packed::Green);
        const auto t1 = Clock::now();
        history.changed(filled);
        history.commit();
        const auto t2 = Clock::now();
        history.undo();
        const auto t3 = Clock::now();
        history.redo();
        const auto t4 = Clock::now();
        fill += t1 - t0;
        commit += t2 - t1;
        undo += t3 - t2;
        redo += t4 - t3;
        red = !red;
        benchmark::ClobberMemory();
    }
    const double f = double(fill.count());
    state.counters["commit_per_fill"] = double(commit.count()) / f;
    state.counters["undo_per_fill"] = double(undo.count()) / f;
    state.counters["redo_per_fill"] = double(redo.count()) / f;
    state.counters["fill_us"] = f / 1000.0 / double(state.iterations());
}
BENCHMARK(BM_UndoRedoAgainstTheFill)->Unit(benchmark::kMillisecond);

QImage markedCanvas()
{
    RasterCanvas canvas(CanvasSize);
    canvas.line(QPoint(0, 200), QPoint(454, 200), Packed::Black);
    canvas.floodFill(QPoint(10, 10), Packed::Red);
    canvas.floodFill(QPoint(10, 300), Packed::Green);
    return canvas.image();
}

void BM_CountPixelsWholeCanvas(benchmark::State &state)
{
    const QImage image = markedCanvas();
    for (auto _ : state)
        benchmark::DoNotOptimize(countPixels(image));
    state.SetItemsProcessed(state.iterations() * image.width() * image.height());
}
BENCHMARK(BM_CountPixelsWholeCanvas)->Unit(benchmark::kMicrosecond);

// The floor: the normal grid count of the same canvas, a quarter of its pixels.
void BM_CountPointsNormalGrid(benchmark::State &state)
{
    const QImage image = markedCanvas();
    for (auto _ : state)
        benchmark::DoNotOptimize(countPoints(image, CountMode::Normal));
}
BENCHMARK(BM_CountPointsNormalGrid)->Unit(benchmark::kMicrosecond);

} // namespace
