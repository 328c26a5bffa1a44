/*
 * Times the core canvas and measurement routines: flood fill, line drawing, grid point counts,
 * every-pixel counts and outline correction. Each sits beside a hand-written floor that does the
 * least work for the same job. Floors read and write QImage scan lines directly. FloorOf objects
 * at namespace scope register each work and floor pair, so the shared reporter prints their ratio
 * at the end. Inputs are built before each timing loop, so only the routine itself is timed.
 */
#include "MarkedCanvas.h"
#include "core/canvas/FloodFill.h"
#include "core/canvas/RasterCanvas.h"
#include "core/canvas/StripSurface.h"
#include "core/measurement/CountColours.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/PointCount.h"
#include "floors.h"

#include <benchmark/benchmark.h>

using namespace mirubena;
using bench::CanvasSize;
using bench::markedCanvas;

namespace {

void fillWhole(benchmark::State &state, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Colours alternate so each round's fill colour differs from what the last round left, and the
    // same area is repainted every time.
    bool red = true;
    for (auto _ : state) {
        boundedFloodFill(image, QPoint(size.width() / 2, size.height() / 2),
                         red ? qRgb(255, 0, 0) : qRgb(0, 255, 0), qRgb(0, 0, 0));
        red = !red;
        benchmark::ClobberMemory();
    }
    // Items are pixels, so the report shows pixels per second: a 4000 x 3000 image counts
    // 12,000,000 per round.
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}

void BM_FillCanvas(benchmark::State &state)
{
    fillWhole(state, CanvasSize);
}
BENCHMARK(BM_FillCanvas)->Unit(benchmark::kMillisecond);

void BM_Fill4000x3000(benchmark::State &state)
{
    fillWhole(state, QSize(4000, 3000));
}
BENCHMARK(BM_Fill4000x3000)->Unit(benchmark::kMillisecond);

// The fill's floor: every pixel written once, row by row, with no look at
// what was there.
void touchWhole(benchmark::State &state, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    bool red = true;
    for (auto _ : state) {
        const QRgb colour = red ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
        for (int y = 0; y < size.height(); ++y) {
            // Takes each row's start from scanLine rather than assuming rows follow each other, so
            // any padding to bytesPerLine is respected.
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill(line, line + size.width(), colour);
        }
        red = !red;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}

void BM_TouchCanvas(benchmark::State &state)
{
    touchWhole(state, CanvasSize);
}
BENCHMARK(BM_TouchCanvas)->Unit(benchmark::kMillisecond);

void BM_Touch4000x3000(benchmark::State &state)
{
    touchWhole(state, QSize(4000, 3000));
}
BENCHMARK(BM_Touch4000x3000)->Unit(benchmark::kMillisecond);

// The fill's touch-once floor: each pixel read once, tested against the
// border and written once, in a plain loop the compiler vectorises. Any fill
// must do at least this; the write-only floor above is a memset.
void touchOnceWhole(benchmark::State &state, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // qRgb sets alpha to 0xff, so the border is masked to its 24 colour bits and each pixel is
    // masked the same way before comparing.
    const QRgb border = qRgb(0, 0, 0) & 0x00ffffff;
    bool red = true;
    for (auto _ : state) {
        const QRgb colour = red ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
        for (int y = 0; y < size.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = line[x];
                // A select rather than a branch keeps the loop vectorisable. On the white image no
                // pixel matches the border, so every pixel is written.
                line[x] = (p & 0x00ffffff) == border ? p : colour;
            }
        }
        red = !red;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}

void BM_TouchOnceCanvas(benchmark::State &state)
{
    touchOnceWhole(state, CanvasSize);
}
BENCHMARK(BM_TouchOnceCanvas)->Unit(benchmark::kMillisecond);

void BM_TouchOnce4000x3000(benchmark::State &state)
{
    touchOnceWhole(state, QSize(4000, 3000));
}
BENCHMARK(BM_TouchOnce4000x3000)->Unit(benchmark::kMillisecond);

const floors::FloorOf fillCanvas("BM_FillCanvas", "BM_TouchCanvas");
const floors::FloorOf fillLarge("BM_Fill4000x3000", "BM_Touch4000x3000");
const floors::FloorOf fillCanvasOnce("BM_FillCanvas", "BM_TouchOnceCanvas");
const floors::FloorOf fillLargeOnce("BM_Fill4000x3000", "BM_TouchOnce4000x3000");

void BM_LineWidth(benchmark::State &state)
{
    RasterCanvas canvas(CanvasSize);
    // Pen widths come from Arg: 1, 3 and 10. The start shifts through 0 to 39, so for i = 5 the
    // line runs from (5,0) to (449,398) and successive lines do not retrace the same pixels.
    canvas.setDrawWidth(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        canvas.line(QPoint(i % 40, 0), QPoint(454 - i % 40, 398), Packed::Black);
        ++i;
    }
}
BENCHMARK(BM_LineWidth)->Arg(1)->Arg(3)->Arg(10);

void countWithStrip(benchmark::State &state, const CountMode &mode)
{
    const RasterCanvas canvas = markedCanvas();
    StripSurface strip;
    for (auto _ : state) {
        // The strip is cleared every round, so each count redraws its progress from scratch. The
        // callback's drawing is part of the time; BM_CountNormalAlone leaves it out.
        strip.clear();
        const PointCounts counts = countPoints(canvas.image(), mode, [&](int x) {
            strip.drawLevelLine(100, 0, progressLevel(mode, x), mode.strip.pen, mode.strip.colour);
        });
        benchmark::DoNotOptimize(counts);
    }
}

void BM_CountNormal(benchmark::State &state)
{
    countWithStrip(state, CountMode::Normal);
}
BENCHMARK(BM_CountNormal)->Unit(benchmark::kMicrosecond);

void BM_CountTurbo(benchmark::State &state)
{
    countWithStrip(state, CountMode::Turbo);
}
BENCHMARK(BM_CountTurbo)->Unit(benchmark::kMicrosecond);

void BM_CountNormalAlone(benchmark::State &state)
{
    const RasterCanvas canvas = markedCanvas();
    for (auto _ : state)
        benchmark::DoNotOptimize(countPoints(canvas.image(), CountMode::Normal));
}
BENCHMARK(BM_CountNormalAlone)->Unit(benchmark::kMicrosecond);

// The count's floor: the same samples in the same order, read straight from
// the image's memory, the three markings told apart.
void bareGridLoop(benchmark::State &state, const CountMode &mode)
{
    const RasterCanvas canvas = markedCanvas();
    const QImage &image = canvas.image();
    // Clamped to the image, so a grid whose last sample lies beyond an edge reads nothing outside.
    // Columns are outer and rows inner, in the same order as the count.
    const int lastX = std::min(mode.grid.last, image.width() - 1);
    const int lastY = std::min(mode.grid.last, image.height() - 1);
    const uchar *const bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    for (auto _ : state) {
        long long green = 0, red = 0, eaten = 0;
        for (int x = 0; x <= lastX; x += mode.grid.step) {
            for (int y = 0; y <= lastY; y += mode.grid.step) {
                // Byte offset y * stride is computed in qsizetype, so large images do not overflow
                // an int.
                const QRgb p = reinterpret_cast<const QRgb *>(bits + y * stride)[x];
                // Alpha is masked off; pure green, pure red and yellow (0xffff00) are the three
                // markings counted.
                green += (p & 0xffffff) == 0x00ff00;
                red += (p & 0xffffff) == 0xff0000;
                eaten += (p & 0xffffff) == 0xffff00;
            }
        }
        benchmark::DoNotOptimize(green);
        benchmark::DoNotOptimize(red);
        benchmark::DoNotOptimize(eaten);
    }
}

void BM_GridLoopNormal(benchmark::State &state)
{
    bareGridLoop(state, CountMode::Normal);
}
BENCHMARK(BM_GridLoopNormal)->Unit(benchmark::kMicrosecond);

void BM_GridLoopTurbo(benchmark::State &state)
{
    bareGridLoop(state, CountMode::Turbo);
}
BENCHMARK(BM_GridLoopTurbo)->Unit(benchmark::kMicrosecond);

// The first two pairs share a floor, so comparing their ratios shows what the strip callback adds
// to the normal count.
const floors::FloorOf countAlone("BM_CountNormalAlone", "BM_GridLoopNormal");
const floors::FloorOf countNormal("BM_CountNormal", "BM_GridLoopNormal");
const floors::FloorOf countTurbo("BM_CountTurbo", "BM_GridLoopTurbo");

// The outline correction beside the whole-canvas pixel count it extends: the
// same pass over every pixel, plus a look around each black one. Width 1 is
// the default pen, 5 a wide one with five times the black pixels.
void correctOutlines(benchmark::State &state, int width)
{
    // markedCanvas(width) draws its outlines with that pen width. Items are the canvas's pixels,
    // so this and countEveryPixel report comparable rates.
    const RasterCanvas canvas = markedCanvas(width);
    for (auto _ : state)
        benchmark::DoNotOptimize(correctedPixelAreas(canvas.image()));
    state.SetItemsProcessed(state.iterations() * CanvasSize.width() * CanvasSize.height());
}

void countEveryPixel(benchmark::State &state, int width)
{
    const RasterCanvas canvas = markedCanvas(width);
    for (auto _ : state)
        benchmark::DoNotOptimize(countPixels(canvas.image()));
    state.SetItemsProcessed(state.iterations() * CanvasSize.width() * CanvasSize.height());
}

void BM_OutlineCorrection(benchmark::State &state)
{
    correctOutlines(state, 1);
}
BENCHMARK(BM_OutlineCorrection)->Unit(benchmark::kMicrosecond);

void BM_OutlineCorrectionWidth5(benchmark::State &state)
{
    correctOutlines(state, 5);
}
BENCHMARK(BM_OutlineCorrectionWidth5)->Unit(benchmark::kMicrosecond);

void BM_CountPixels(benchmark::State &state)
{
    countEveryPixel(state, 1);
}
BENCHMARK(BM_CountPixels)->Unit(benchmark::kMicrosecond);

void BM_CountPixelsWidth5(benchmark::State &state)
{
    countEveryPixel(state, 5);
}
BENCHMARK(BM_CountPixelsWidth5)->Unit(benchmark::kMicrosecond);

// Each pair uses the same pen width, so the ratio isolates the look around black pixels from the
// shared pass.
const floors::FloorOf outlines("BM_OutlineCorrection", "BM_CountPixels");
const floors::FloorOf outlinesWide("BM_OutlineCorrectionWidth5", "BM_CountPixelsWidth5");

} // namespace
