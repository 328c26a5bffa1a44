// How close the grid count comes to a leaf's true area. A 10 cm² square
// (100 x 100 pixels) and an elliptic "leaf" of known area are traced along
// their edges on the canvas as a pupil would, filled red and green, counted
// in both modes, and the computed area compared with the true one, over
// many positions and sizes of the leaf.
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/FieldText.h"
#include "core/measurement/PointCount.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

using namespace mirubena;

namespace {

void traceSquare(RasterCanvas &canvas, QRect square)
{
    // One pixel outside the square's edge, so its inside is the square.
    const QRect t = square.adjusted(-1, -1, 1, 1);
    canvas.setPoint(t.topLeft());
    canvas.lineTo(t.topRight());
    canvas.lineTo(t.bottomRight());
    canvas.lineTo(t.bottomLeft());
    canvas.lineTo(t.topLeft());
}

void traceEllipse(RasterCanvas &canvas, QPointF centre, double a, double b)
{
    // Along the edge, just outside it, as a careful tracing is.
    const int steps = 720;
    auto at = [&](int i) {
        const double t = 2 * M_PI * i / steps;
        return QPoint(int(std::lround(centre.x() + (a + 0.5) * std::cos(t))),
                      int(std::lround(centre.y() + (b + 0.5) * std::sin(t))));
    };
    canvas.setPoint(at(0));
    for (int i = 1; i <= steps; ++i)
        canvas.lineTo(at(i));
}

} // namespace

int main()
{
    QRandomGenerator random(7);
    struct Tally
    {
        double sum = 0, sumAbs = 0, worst = 0;
        int n = 0;
        void add(double e)
        {
            sum += e;
            sumAbs += std::abs(e);
            worst = std::max(worst, std::abs(e));
            ++n;
        }
    } normal, turbo;

    for (int trial = 0; trial < 400; ++trial) {
        RasterCanvas canvas(QSize(455, 399));
        const QRect square(20 + random.bounded(10), 20 + random.bounded(10), 100, 100);
        traceSquare(canvas, square);
        canvas.floodFill(square.center(), Packed::Red);

        // A typical leaf: 8 to 16 cm² (semi-axes 60-90 by 35-55 pixels).
        const double a = 60 + random.generateDouble() * 30;
        const double b = 35 + random.generateDouble() * 20;
        const QPointF centre(260 + random.generateDouble() * 40, 200 + random.generateDouble() * 40);
        traceEllipse(canvas, centre, a, b);
        canvas.floodFill(centre.toPoint(), Packed::Green);

        const double trueArea = M_PI * a * b / 1000.0; // 100 x 100 pixels are 10 cm²
        for (const CountMode *mode : {&CountMode::Normal, &CountMode::Turbo}) {
            const PointCounts counts = countPoints(canvas.image(), *mode);
            const double measured = double(counts.green) / double(counts.red) * 10.0;
            (mode == &CountMode::Normal ? normal : turbo).add((measured - trueArea) / trueArea * 100.0);
        }
    }
    std::printf("leaf of 8-16 cm2 beside a 10 cm2 square, 400 random placements\n");
    std::printf("%-8s %12s %14s %12s\n", "mode", "mean error", "mean |error|", "worst");
    for (const auto &[name, t] : {std::pair{"normal", normal}, std::pair{"turbo", turbo}})
        std::printf("%-8s %+11.2f%% %13.2f%% %11.2f%%\n", name, t.sum / t.n, t.sumAbs / t.n, t.worst);
    return 0;
}
