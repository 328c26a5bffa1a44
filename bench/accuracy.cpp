// How close the result comes to a leaf's true area when the outlines are
// traced ON the edge, as pupils trace them. A square reference of 5, 10 or
// 20 cm² and a round, a lobed or a serrated leaf of 10 to 60 cm² lie on an A4
// scan stretched to the 455 x 399 view (21.7 pixels per cm across, 13.4
// down). Both are traced through the tracer with the mouse positions a pupil
// following the edge would give (the pixel under the edge; the square's sides
// as right-button straight edges), at pen widths 1, 3 and 5, then marked with
// a Shift-click and a Ctrl-click, which leave their dots. For each case the
// program prints the error of the result box (grid counts through the count
// fields' text and the window's own calculation and rounding) beside the
// error of the area with each outline shared half to each side (as the
// tooltip shows it, two decimals): mean, spread (standard deviation) and
// worst, in percent of the true area, over random placements, sizes and
// turns of the leaf.
//
// Then a real hand, which errs by about a screen pixel whatever the zoom: a
// freehand reference square (corners rounded by 1-3 px, sides wobbling
// +-1 px), a leaf outline drifting +-1 px in and out, +-1 px of jitter on
// every mouse report, reports every 3-8 px, each outline closed by running
// over its start; all in screen pixels, the pointer on whole screen pixels
// of a view at zoom 1, 2 and 4, handed to the tracer as the zoomed view
// hands it. A 10 cm² reference and a 30 cm² leaf, pen width 1.

#include "BittenLeaf.h"
#include "ScanStrokes.h"
#include "core/canvas/RasterCanvas.h"
#include "core/canvas/ViewMapping.h"
#include "core/measurement/AreaCalculation.h"
#include "core/measurement/FieldText.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/Tracer.h"

#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace mirubena;

namespace {

using scan::CanvasSize;
using scan::pixelCentre;
using scan::PixelsPerCmAcross;
using scan::PixelsPerCmDown;
using scan::Point;
constexpr int Placements = 100;
constexpr int HandPlacements = 450;

// A leaf outline as a radius in cm for each angle, before it is scaled to
// its area and turned.
struct LeafShape
{
    const char *name;
    std::function<double(double angle)> radius;
};

double ellipseRadius(double angle, double aspect)
{
    const double c = std::cos(angle) / aspect, s = std::sin(angle);
    return 1 / std::sqrt(c * c + s * s);
}

// A tooth profile: up from 0 to 1 and back down in each of count teeth.
double teeth(double angle, int count)
{
    const double phase = angle / (2 * M_PI) * count;
    const double f = phase - std::floor(phase);
    return 1 - std::abs(2 * f - 1);
}

const std::vector<LeafShape> &leafShapes()
{
    static const std::vector<LeafShape> shapes{
        {"round", [](double a) { return ellipseRadius(a, 1.5); }},
        {"lobed", [](double a) { return 1 + 0.3 * std::cos(5 * a); }},
        {"serrated", [](double a) { return ellipseRadius(a, 1.8) * (1 + 0.07 * teeth(a, 28)); }},
    };
    return shapes;
}

// The shape's area at radius scale 1, from a fine polygon.
double unitArea(const LeafShape &shape)
{
    constexpr int steps = 20000;
    double twice = 0;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps, b = 2 * M_PI * (i + 1) / steps;
        const double ra = shape.radius(a), rb = shape.radius(b);
        twice += ra * std::cos(a) * rb * std::sin(b) - rb * std::cos(b) * ra * std::sin(a);
    }
    return twice / 2;
}

QPointF mouseAt(Point cm)
{
    return scan::pixelUnder(cm);
}

void traceSquare(Tracer &tracer, Point corner, double side)
{
    scan::traceSquare(tracer, corner, side, mouseAt);
}

// A left-button drag along the edge, a mouse report about every pixel.
void traceLeaf(Tracer &tracer, const std::function<Point(double)> &edge)
{
    constexpr int steps = 1500;
    tracer.loadViewPressed(mouseAt(edge(0)), Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        tracer.loadViewMoved(mouseAt(edge(2 * M_PI * i / steps)), Qt::LeftButton);
    tracer.loadViewReleased(mouseAt(edge(0)), Qt::LeftButton);
}

void mark(Tracer &tracer, Point inside, Qt::KeyboardModifier modifier)
{
    tracer.canvasPressed(pixelCentre(inside), modifier);
    tracer.canvasReleased();
}

// Errors in percent of the true area.
struct Tally
{
    std::vector<double> errors;

    void add(double measured, double truth) { errors.push_back((measured - truth) / truth * 100); }
    void add(const Tally &other) { errors.insert(errors.end(), other.errors.begin(), other.errors.end()); }
    double mean() const
    {
        double sum = 0;
        for (double e : errors)
            sum += e;
        return sum / double(errors.size());
    }
    double spread() const
    {
        const double m = mean();
        double sum = 0;
        for (double e : errors)
            sum += (e - m) * (e - m);
        return std::sqrt(sum / double(errors.size() - 1));
    }
    double worst() const
    {
        double w = 0;
        for (double e : errors)
            w = std::max(w, std::abs(e));
        return w;
    }
};

struct Case
{
    Tally normal, turbo, corrected;

    void add(const Case &other)
    {
        normal.add(other.normal);
        turbo.add(other.turbo);
        corrected.add(other.corrected);
    }
};

// The area the result box shows for the counts of one mode.
std::optional<double> shownArea(const QImage &image, const CountMode &mode, double referenceArea)
{
    const PointCounts counts = countPoints(image, mode);
    const auto result = calculateArea(FieldText::countText(counts.green), FieldText::countText(counts.red),
                                      QLocale::c().toString(referenceArea), QLocale::c());
    if (!result)
        return std::nullopt;
    return QLocale::c().toDouble(result->text);
}

bool measure(Case &tally, QRandomGenerator &random, int width, const LeafShape &shape, double shapeArea,
             double referenceArea)
{
    RasterCanvas canvas(CanvasSize);
    canvas.setDrawWidth(width);
    Tracer tracer(canvas);

    const double side = std::sqrt(referenceArea);
    const Point corner{1 + random.generateDouble(), 1 + random.generateDouble()};
    traceSquare(tracer, corner, side);
    mark(tracer, {corner.x + side / 2, corner.y + side / 2}, Qt::ShiftModifier);

    const double leafArea = 10 + random.generateDouble() * 50;
    const double scale = std::sqrt(leafArea / shapeArea);
    const double turn = random.generateDouble() * 2 * M_PI;
    const Point centre{11 + random.generateDouble() * 2, 17 + random.generateDouble() * 2};
    traceLeaf(tracer, [&](double a) {
        const double r = scale * shape.radius(a);
        return Point{centre.x + r * std::cos(a + turn), centre.y + r * std::sin(a + turn)};
    });
    mark(tracer, centre, Qt::ControlModifier);

    const auto normal = shownArea(canvas.image(), CountMode::Normal, referenceArea);
    const auto turbo = shownArea(canvas.image(), CountMode::Turbo, referenceArea);
    const auto corrected = correctedSpecimenArea(correctedPixelAreas(canvas.image()), referenceArea);
    if (!normal || !turbo || !corrected)
        return false;
    tally.normal.add(*normal, leafArea);
    tally.turbo.add(*turbo, leafArea);
    tally.corrected.add(std::round(*corrected * 100) / 100, leafArea);
    return true;
}

// A real hand. Screen pixels are canvas pixels times the zoom (the origin
// only moves the lattice, which the placement already does).
struct Hand
{
    QRandomGenerator &random;
    double zoom;

    double uniform(double from, double to) { return from + random.generateDouble() * (to - from); }

    // A slow wander within +-1 screen pixel: two waves of random length.
    std::function<double(double)> drift()
    {
        const double a = uniform(0.3, 0.6), b = uniform(0.2, 0.4);
        const double la = uniform(40, 160), lb = uniform(15, 60);
        const double pa = uniform(0, 2 * M_PI), pb = uniform(0, 2 * M_PI);
        return [=](double d) {
            return a * std::sin(2 * M_PI * d / la + pa) + b * std::sin(2 * M_PI * d / lb + pb);
        };
    }

    // Follows a closed outline given as a dense polygon in screen pixels,
    // reporting every 3-8 px, and runs over its start.
    void follow(Tracer &tracer, const std::vector<QPointF> &outline)
    {
        std::vector<double> along(outline.size() + 1, 0.0);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const QPointF step = outline[(i + 1) % outline.size()] - outline[i];
            along[i + 1] = along[i] + std::hypot(step.x(), step.y());
        }
        const double length = along.back();
        const auto wander = drift();
        const ViewMapping view{CanvasSize, CanvasSize, zoom, QPointF()};
        const auto report = [&](double d) {
            const double w = std::fmod(d, length);
            const std::size_t i =
                std::size_t(std::upper_bound(along.begin(), along.end(), w) - along.begin()) - 1;
            const QPointF a = outline[i % outline.size()], b = outline[(i + 1) % outline.size()];
            const double segment = along[i + 1] - along[i];
            const QPointF on = a + (b - a) * (segment > 0 ? (w - along[i]) / segment : 0.0);
            const QPointF normal = segment > 0 ? QPointF(b.y() - a.y(), a.x() - b.x()) / segment : QPointF();
            const QPointF hand = on + normal * wander(w) + QPointF(uniform(-1, 1), uniform(-1, 1));
            return view.penPosition(QPointF(std::floor(hand.x()), std::floor(hand.y())));
        };
        tracer.loadViewPressed(report(0), Qt::LeftButton);
        const double end = length + uniform(5, 15);
        double d = 0;
        while (d < end) {
            d = std::min(end, d + uniform(3, 8));
            tracer.loadViewMoved(report(d), Qt::LeftButton);
        }
        tracer.loadViewReleased(report(end), Qt::LeftButton);
    }

    // A square of side `side` cm from a corner, freehand, its corners
    // rounded by 1-3 screen pixels.
    std::vector<QPointF> roundedSquare(Point corner, double side)
    {
        const double radius = uniform(1, 3);
        const QPointF topLeft = pixelCentre(corner) * zoom;
        const QSizeF size(side * PixelsPerCmAcross * zoom, side * PixelsPerCmDown * zoom);
        const QPointF centres[] = {topLeft + QPointF(size.width() - radius, radius),
                                   topLeft + QPointF(size.width() - radius, size.height() - radius),
                                   topLeft + QPointF(radius, size.height() - radius),
                                   topLeft + QPointF(radius, radius)};
        std::vector<QPointF> outline;
        for (int c = 0; c < 4; ++c) {
            const double from = -M_PI / 2 + c * M_PI / 2;
            for (int i = 0; i <= 8; ++i) {
                const double a = from + M_PI / 2 * i / 8;
                outline.push_back(centres[c] + radius * QPointF(std::cos(a), std::sin(a)));
            }
        }
        return outline;
    }

    void mark(Tracer &tracer, Point inside, Qt::KeyboardModifier modifier)
    {
        const ViewMapping view{CanvasSize, CanvasSize, zoom, QPointF()};
        const QPointF screen = pixelCentre(inside) * zoom;
        tracer.canvasPressed(view.penPosition(QPointF(std::floor(screen.x()), std::floor(screen.y()))),
                             modifier);
        tracer.canvasReleased();
    }
};

enum class ByHand { Measured, Leaked, NoArea };

// A fill that runs to the canvas's edge has leaked through a gap the hand
// left: the pupil is told, undoes and traces again.
ByHand measureByHand(Case &tally, QRandomGenerator &random, double zoom, const LeafShape &shape,
                     double shapeArea)
{
    constexpr double referenceArea = 10, leafArea = 30;
    RasterCanvas canvas(CanvasSize);
    Tracer tracer(canvas);
    Hand hand{random, zoom};

    const double side = std::sqrt(referenceArea);
    const Point corner{1 + random.generateDouble(), 1 + random.generateDouble()};
    hand.follow(tracer, hand.roundedSquare(corner, side));
    hand.mark(tracer, {corner.x + side / 2, corner.y + side / 2}, Qt::ShiftModifier);
    if (tracer.lastFillReachedEdge())
        return ByHand::Leaked;

    const double scale = std::sqrt(leafArea / shapeArea);
    const double turn = random.generateDouble() * 2 * M_PI;
    const Point centre{11 + random.generateDouble() * 2, 17 + random.generateDouble() * 2};
    std::vector<QPointF> outline;
    constexpr int steps = 2000;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double r = scale * shape.radius(a);
        outline.push_back(
            pixelCentre({centre.x + r * std::cos(a + turn), centre.y + r * std::sin(a + turn)}) * zoom);
    }
    hand.follow(tracer, outline);
    hand.mark(tracer, centre, Qt::ControlModifier);
    if (tracer.lastFillReachedEdge())
        return ByHand::Leaked;

    const auto normal = shownArea(canvas.image(), CountMode::Normal, referenceArea);
    const auto corrected = correctedSpecimenArea(correctedPixelAreas(canvas.image()), referenceArea);
    if (!normal || !corrected)
        return ByHand::NoArea;
    tally.normal.add(*normal, leafArea);
    tally.corrected.add(std::round(*corrected * 100) / 100, leafArea);
    return ByHand::Measured;
}

void printHeader(const char *first)
{
    std::printf("%-20s %-27s %-27s\n", first, "result box (normal count)", "lines shared half each");
    std::printf("%-20s %8s %8s %9s %8s %8s %9s\n", "", "mean", "spread", "worst", "mean", "spread", "worst");
}

void printRow(const char *label, const Case &c)
{
    std::printf("%-20s %+7.2f%% %7.2f%% %8.2f%% %+7.2f%% %7.2f%% %8.2f%%\n", label, c.normal.mean(),
                c.normal.spread(), c.normal.worst(), c.corrected.mean(), c.corrected.spread(),
                c.corrected.worst());
}

} // namespace

int main()
{
    QRandomGenerator random(21);
    const int widths[] = {1, 3, 5};
    const double references[] = {5, 10, 20};
    std::vector<double> shapeAreas;
    for (const LeafShape &shape : leafShapes())
        shapeAreas.push_back(unitArea(shape));

    // [width][shape][reference]
    std::vector<std::vector<std::vector<Case>>> cases(
        3, std::vector<std::vector<Case>>(leafShapes().size(), std::vector<Case>(3)));
    for (int w = 0; w < 3; ++w)
        for (std::size_t s = 0; s < leafShapes().size(); ++s)
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < Placements; ++i)
                    if (!measure(cases[w][s][r], random, widths[w], leafShapes()[s], shapeAreas[s],
                                 references[r])) {
                        std::fprintf(stderr, "no area: width %d, %s leaf, %g cm² reference\n", widths[w],
                                     leafShapes()[s].name, references[r]);
                        return 1;
                    }

    std::printf("Outlines traced on the edge; leaf 10-60 cm2, %d placements a case; error in %% of the "
                "true area\n\n",
                Placements);
    printHeader("width, leaf, ref.");
    for (int w = 0; w < 3; ++w)
        for (std::size_t s = 0; s < leafShapes().size(); ++s)
            for (int r = 0; r < 3; ++r) {
                char label[40];
                std::snprintf(label, sizeof label, "%d, %s, %g cm2", widths[w], leafShapes()[s].name,
                              references[r]);
                printRow(label, cases[w][s][r]);
            }

    std::printf("\nThe three references together\n");
    printHeader("width, leaf");
    for (int w = 0; w < 3; ++w)
        for (std::size_t s = 0; s < leafShapes().size(); ++s) {
            Case pooled;
            for (int r = 0; r < 3; ++r)
                pooled.add(cases[w][s][r]);
            char label[40];
            std::snprintf(label, sizeof label, "%d, %s", widths[w], leafShapes()[s].name);
            printRow(label, pooled);
        }

    std::printf("\nEach reference, every width and leaf\n");
    printHeader("reference");
    for (int r = 0; r < 3; ++r) {
        Case pooled;
        for (int w = 0; w < 3; ++w)
            for (std::size_t s = 0; s < leafShapes().size(); ++s)
                pooled.add(cases[w][s][r]);
        char label[40];
        std::snprintf(label, sizeof label, "%g cm2", references[r]);
        printRow(label, pooled);
    }

    std::printf("\nEach width, every leaf and reference; the turbo count beside the normal one\n");
    std::printf("%-8s %-22s %-22s %-22s\n", "width", "normal: mean, worst", "turbo: mean, worst",
                "shared: mean, worst");
    for (int w = 0; w < 3; ++w) {
        Case pooled;
        for (std::size_t s = 0; s < leafShapes().size(); ++s)
            for (int r = 0; r < 3; ++r)
                pooled.add(cases[w][s][r]);
        std::printf("%-8d %+8.2f%% %8.2f%%    %+8.2f%% %8.2f%%    %+8.2f%% %8.2f%%\n", widths[w],
                    pooled.normal.mean(), pooled.normal.worst(), pooled.turbo.mean(), pooled.turbo.worst(),
                    pooled.corrected.mean(), pooled.corrected.worst());
    }
    std::printf("\nA real hand (errors in screen pixels), pen width 1, a 10 cm2 reference and a 30 cm2 leaf, "
                "%d placements a zoom\n",
                HandPlacements);
    std::printf("%-8s %-22s %-22s %s\n", "zoom", "result box: mean, spread", "shared: mean, spread",
                "traced again");
    for (double zoom : {1.0, 2.0, 4.0}) {
        Case byHand;
        int leaked = 0;
        for (int i = 0; i < HandPlacements; ++i) {
            const std::size_t s = std::size_t(i) % leafShapes().size();
            ByHand outcome;
            while ((outcome = measureByHand(byHand, random, zoom, leafShapes()[s], shapeAreas[s])) ==
                   ByHand::Leaked)
                ++leaked;
            if (outcome == ByHand::NoArea) {
                std::fprintf(stderr, "no area by hand at %gx\n", zoom);
                return 1;
            }
        }
        std::printf("%-8g %+8.2f%% %8.2f%%    %+8.2f%% %8.2f%%    %5.1f%%\n", zoom, byHand.normal.mean(),
                    byHand.normal.spread(), byHand.corrected.mean(), byHand.corrected.spread(),
                    100.0 * leaked / (HandPlacements + leaked));
    }
    return reportBittenLeaves() ? 0 : 1;
}
