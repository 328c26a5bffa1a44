// The core's hot paths timed with the clock alone, so the same source builds
// for the desktop and for WebAssembly (Google Benchmark has no wasm build):
// scripts/web/hot-paths.sh runs both in one go and prints wasm / native.
// Inputs are core_bench.cpp's: the fill of a white canvas (BM_FillCanvas) and
// of the leaf, the grid counts (BM_CountNormalAlone), the every-pixel count
// (BM_CountPixels) and the outline correction (BM_OutlineCorrection*).
//   mirubena_hot_paths [--quick]
// prints one line per path: its name and the median time of one run in µs.
#include "MarkedCanvas.h"
#include "core/canvas/FloodFill.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/PointCount.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace mirubena;
using namespace mirubena::bench;

namespace {

using Clock = std::chrono::steady_clock;

// Kept so the compiler cannot drop the work whose result nobody reads.
volatile double sink = 0;

double secondsOf(const std::function<void()> &run, long long times)
{
    const auto start = Clock::now();
    for (long long i = 0; i < times; ++i)
        run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs enough times for a batch of about batchSeconds, then the median of
// several batches per run, in µs.
double microsecondsPerRun(const std::function<void()> &run, double batchSeconds, int batches)
{
    long long times = 1;
    while (secondsOf(run, times) < batchSeconds / 4)
        times *= 2;
    times = std::max(1LL, (long long)(times * batchSeconds / secondsOf(run, times)));
    std::vector<double> perRun;
    for (int b = 0; b < batches; ++b)
        perRun.push_back(secondsOf(run, times) / double(times) * 1e6);
    std::sort(perRun.begin(), perRun.end());
    return perRun[perRun.size() / 2];
}

struct HotPath
{
    const char *name;
    std::function<void()> run;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    QImage white(CanvasSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage leaf = markedCanvas().image();
    const QImage marked = markedCanvas().image();
    const QImage markedWide = markedCanvas(5).image();
    bool red = true;
    const QRgb black = qRgb(0, 0, 0);

    const std::vector<HotPath> paths = {
        {"fill_canvas",
         [&] {
             // Each fill repaints what the last one painted, as BM_FillCanvas.
             sink = sink + boundedFloodFill(white, QPoint(CanvasSize.width() / 2, CanvasSize.height() / 2),
                                            red ? qRgb(255, 0, 0) : qRgb(0, 255, 0), black)
                               .width();
             red = !red;
         }},
        {"fill_leaf",
         [&] {
             sink = sink +
                    boundedFloodFill(leaf, LeafSeed, red ? qRgb(255, 0, 0) : qRgb(0, 255, 0), black).width();
             red = !red;
         }},
        {"count_normal", [&] { sink = sink + double(countPoints(marked, CountMode::Normal).green); }},
        {"count_turbo", [&] { sink = sink + double(countPoints(marked, CountMode::Turbo).green); }},
        {"count_pixels", [&] { sink = sink + double(countPixels(marked).green); }},
        {"outline_correction", [&] { sink = sink + correctedPixelAreas(marked).green; }},
        {"outline_correction_width5", [&] { sink = sink + correctedPixelAreas(markedWide).green; }},
    };
    for (const HotPath &path : paths) {
        const double us =
            quick ? microsecondsPerRun(path.run, 0.002, 1) : microsecondsPerRun(path.run, 0.1, 7);
        std::printf("%s\t%.2f\n", path.name, us);
        std::fflush(stdout);
    }
    return sink < 0 ? 1 : 0;
}
