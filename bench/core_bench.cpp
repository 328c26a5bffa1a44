#include "core/canvas/FloodFill.h"
#include "core/canvas/RasterCanvas.h"
#include "core/canvas/StripSurface.h"
#include "core/measurement/PointCount.h"
#include "core/results/DataFileCodec.h"

#include <QStringDecoder>

#include <benchmark/benchmark.h>

using namespace mirubena;

namespace {

// The analysis canvas's size.
const QSize CanvasSize(455, 399);

void fillWhole(benchmark::State &state, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    bool red = true;
    for (auto _ : state) {
        boundedFloodFill(image, QPoint(size.width() / 2, size.height() / 2),
                         red ? qRgb(255, 0, 0) : qRgb(0, 255, 0), qRgb(0, 0, 0));
        red = !red;
        benchmark::ClobberMemory();
    }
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

void BM_LineWidth(benchmark::State &state)
{
    RasterCanvas canvas(CanvasSize);
    canvas.setDrawWidth(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        canvas.line(QPoint(i % 40, 0), QPoint(454 - i % 40, 398), Packed::Black);
        ++i;
    }
}
BENCHMARK(BM_LineWidth)->Arg(1)->Arg(3)->Arg(10);

// A canvas as a measurement leaves it: a red square and a green blob.
RasterCanvas markedCanvas()
{
    RasterCanvas canvas(CanvasSize);
    const QPoint square[] = {{20, 20}, {120, 20}, {120, 120}, {20, 120}, {20, 20}};
    canvas.setPoint(square[0]);
    for (const QPoint &p : square)
        canvas.lineTo(p);
    canvas.floodFill(QPoint(70, 70), Packed::Red);
    canvas.setDrawWidth(2);
    canvas.setPoint(QPoint(300, 100));
    for (int a = 0; a <= 360; a += 10)
        canvas.lineTo(
            QPoint(300 + int(100 * std::cos(a * M_PI / 180)), 220 + int(120 * std::sin(a * M_PI / 180))));
    canvas.floodFill(QPoint(300, 220), Packed::Green);
    return canvas;
}

void countWithStrip(benchmark::State &state, const CountMode &mode)
{
    const RasterCanvas canvas = markedCanvas();
    StripSurface strip;
    for (auto _ : state) {
        strip.clear();
        const PointCounts counts = countPoints(canvas.image(), mode, [&](int x) {
            strip.drawLevelLine(100, 0, progressLevel(mode, x), mode.stripPen, mode.stripColour);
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

QStringList recordLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("☆leaf%1.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(i));
    return lines;
}

void BM_Save100kEncode(benchmark::State &state)
{
    const QStringList lines = recordLines(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::encodeLines(lines));
}
BENCHMARK(BM_Save100kEncode)->Unit(benchmark::kMillisecond);

void BM_Load100k(benchmark::State &state)
{
    const QByteArray bytes = DataFileCodec::encodeLines(recordLines(100000)).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::decodeLines(bytes));
}
BENCHMARK(BM_Load100k)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly100k(benchmark::State &state)
{
    const QByteArray bytes = DataFileCodec::encodeLines(recordLines(100000)).bytes;
    for (auto _ : state) {
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        const QString text = decoder(bytes);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_DecodeOnly100k)->Unit(benchmark::kMillisecond);

// A file that is not Shift_JIS at all: every line takes the careful path.
void BM_LoadNoise1MB(benchmark::State &state)
{
    QByteArray bytes(1 << 20, '\0');
    quint32 x = 12345;
    for (char &b : bytes) {
        x = x * 1103515245u + 12345u;
        b = char(x >> 24);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DataFileCodec::decodeLines(bytes));
}
BENCHMARK(BM_LoadNoise1MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
