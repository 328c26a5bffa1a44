// A disc leaf of 2 to 3.5 cm radius with a round hole (0.4 to 0.8 cm) inside
// and a round bite (0.6 to 1.2 cm) whose centre lies on the leaf's edge. The
// pupil traces the reference square, the leaf's whole edge (across the bite,
// where the edge was), the hole's edge and the bite's edge inside the leaf,
// all on the edge as with the other leaves; then Shift-clicks the reference,
// Ctrl-clicks the remaining leaf and Ctrl+Shift-clicks the hole and the bite.
// The eaten share from the corrected areas is compared with the true one,
// (hole + lens of the bite) ÷ disc.
#include "BittenLeaf.h"
#include "ScanStrokes.h"

#include "core/canvas/RasterCanvas.h"
#include "core/measurement/EatenShare.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/Tracer.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace mirubena;

namespace {

using scan::CanvasSize;
using scan::pixelCentre;
using scan::PixelsPerCmAcross;
using scan::PixelsPerCmDown;
using scan::Point;
constexpr int Placements = 100;
constexpr double ReferenceArea = 10;
constexpr double AllowedMeanError = 0.5; // percentage points

// How the outlines are traced: on the edge, the pointer on whole canvas
// pixels; or by a real hand, which errs in screen pixels whatever the zoom:
// the outline drifting up to one screen pixel in and out, one screen pixel
// of jitter on every report, the pointer on whole screen pixels of a view at
// the zoom, handed to the tracer as the zoomed view hands it.
struct Hand
{
    bool real = false;
    double zoom = 1;
    QRandomGenerator *random = nullptr;
    double driftPhase = 0;
};

Hand hand; // the hand tracing now

QPointF mouseAt(Point cm)
{
    if (!hand.real)
        return scan::pixelUnder(cm);
    const auto jitter = [] { return hand.random->generateDouble() * 2 - 1; };
    const double screenX = std::floor(cm.x * PixelsPerCmAcross * hand.zoom + jitter());
    const double screenY = std::floor(cm.y * PixelsPerCmDown * hand.zoom + jitter());
    return QPointF((screenX + 0.5) / hand.zoom - 0.5, (screenY + 0.5) / hand.zoom - 0.5);
}

void traceSquare(Tracer &tracer, Point corner, double side)
{
    scan::traceSquare(tracer, corner, side, mouseAt);
}

// A left-button drag along a path from t = 0 to 1, a report about every pixel.
void tracePath(Tracer &tracer, const std::function<Point(double)> &path)
{
    constexpr int steps = 1200;
    // A real hand drifts in and out across the outline, a screen pixel at most,
    // and closes it by running a little past its start.
    const auto drifted = [&](double t) {
        if (!hand.real)
            return path(t);
        const Point on = path(t), ahead = path(std::min(1.0, t + 1e-3)),
                    behind = path(std::max(0.0, t - 1e-3));
        const double dx = ahead.x - behind.x, dy = ahead.y - behind.y, length = std::hypot(dx, dy);
        const double out = std::sin(2 * M_PI * 3 * t + hand.driftPhase) / hand.zoom;
        if (length == 0)
            return on;
        return Point{on.x + dy / length * out / PixelsPerCmAcross,
                     on.y - dx / length * out / PixelsPerCmDown};
    };
    const double end = hand.real ? 1.03 : 1.0;
    tracer.loadViewPressed(mouseAt(drifted(0)), Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        tracer.loadViewMoved(mouseAt(drifted(end * i / steps)), Qt::LeftButton);
    tracer.loadViewReleased(mouseAt(drifted(end)), Qt::LeftButton);
}

Point onCircle(Point centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

void mark(Tracer &tracer, Point inside, Qt::KeyboardModifiers modifiers)
{
    tracer.canvasPressed(pixelCentre(inside), modifiers);
    tracer.canvasReleased();
}

// The area two circles share, their centres distance apart.
double lensArea(double r1, double r2, double distance)
{
    const double d = distance;
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

// The error of the eaten share in percentage points; none when no share came.
std::optional<double> measure(QRandomGenerator &random, int width)
{
    RasterCanvas canvas(CanvasSize);
    canvas.setDrawWidth(width);
    Tracer tracer(canvas);
    const double side = std::sqrt(ReferenceArea);
    const Point corner{1 + random.generateDouble(), 1 + random.generateDouble()};
    traceSquare(tracer, corner, side);
    mark(tracer, {corner.x + side / 2, corner.y + side / 2}, Qt::ShiftModifier);

    const double radius = 2 + random.generateDouble() * 1.5;
    const double holeRadius = 0.4 + random.generateDouble() * 0.4;
    const double biteRadius = 0.6 + random.generateDouble() * 0.6;
    const double biteAngle = random.generateDouble() * 2 * M_PI;
    const Point centre{10 + random.generateDouble() * 2, 17 + random.generateDouble() * 2};
    // The hole on the side away from the bite, well inside the leaf.
    const Point holeCentre = onCircle(centre, radius * 0.4, biteAngle + M_PI);
    const Point biteCentre = onCircle(centre, radius, biteAngle);

    tracePath(tracer, [&](double t) { return onCircle(centre, radius, 2 * M_PI * t); });
    tracePath(tracer, [&](double t) { return onCircle(holeCentre, holeRadius, 2 * M_PI * t); });
    // The bite's edge inside the leaf: the arc of its circle facing the
    // leaf's centre, between the two points where it meets the leaf's edge.
    const double half = std::acos(biteRadius / (2 * radius));
    const double facing = biteAngle + M_PI;
    tracePath(tracer,
              [&](double t) { return onCircle(biteCentre, biteRadius, facing - half + 2 * half * t); });

    // The remaining leaf, clicked a quarter turn away from the hole and the bite.
    mark(tracer, onCircle(centre, radius * 0.4, biteAngle + M_PI / 2), Qt::ControlModifier);
    mark(tracer, holeCentre, Qt::ControlModifier | Qt::ShiftModifier);
    mark(tracer, onCircle(centre, radius - biteRadius / 2, biteAngle),
         Qt::ControlModifier | Qt::ShiftModifier);

    const double whole = M_PI * radius * radius;
    const double eaten = M_PI * holeRadius * holeRadius + lensArea(radius, biteRadius, radius);
    const auto share = eatenShare(correctedPixelAreas(canvas.image()), ReferenceArea);
    if (!share)
        return std::nullopt;
    return share->percent - eaten / whole * 100;
}

// Mean, spread and worst of the errors, as a row of the table.
double printRow(const char *label, const std::vector<double> &errors)
{
    double sum = 0, worst = 0;
    for (const double e : errors) {
        sum += e;
        worst = std::max(worst, std::abs(e));
    }
    const double mean = sum / double(errors.size());
    double squares = 0;
    for (const double e : errors)
        squares += (e - mean) * (e - mean);
    std::printf("%-12s %+7.2f  %7.2f  %7.2f\n", label, mean, std::sqrt(squares / double(errors.size() - 1)),
                worst);
    return mean;
}

} // namespace

bool reportBittenLeaves()
{
    QRandomGenerator random(30);
    std::printf("\nBitten leaf (disc with a hole and a bite at its edge), traced on the edge; "
                "error of the eaten share in percentage points, %d placements a width\n",
                Placements);
    std::printf("%-12s %8s %8s %8s\n", "width", "mean", "spread", "worst");
    bool good = true;
    for (const int width : {1, 3, 5}) {
        std::vector<double> errors;
        for (int i = 0; i < Placements; ++i) {
            const auto error = measure(random, width);
            if (!error) {
                std::fprintf(stderr, "no eaten share: width %d\n", width);
                return false;
            }
            errors.push_back(*error);
        }
        const double mean = printRow(QByteArray::number(width).constData(), errors);
        good = good && std::abs(mean) <= AllowedMeanError;
    }

    std::printf("\nThe same traced by a real hand (errors in screen pixels), pen width 1\n");
    std::printf("%-12s %8s %8s %8s\n", "zoom", "mean", "spread", "worst");
    for (const double zoom : {1.0, 2.0, 4.0}) {
        hand = Hand{true, zoom, &random, 0};
        std::vector<double> errors;
        for (int i = 0; i < Placements; ++i) {
            hand.driftPhase = random.generateDouble() * 2 * M_PI;
            const auto error = measure(random, 1);
            if (!error) {
                std::fprintf(stderr, "no eaten share by hand at %gx\n", zoom);
                hand = Hand{};
                return false;
            }
            errors.push_back(*error);
        }
        printRow(qPrintable(QStringLiteral("%1x").arg(zoom)), errors);
    }
    hand = Hand{};
    return good;
}
