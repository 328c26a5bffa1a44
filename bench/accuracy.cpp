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
#include "BittenLeaf.h"
#include "core/canvas/RasterCanvas.h"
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

const QSize CanvasSize(455, 399);
// An A4 page (21 x 29.7 cm) stretched to the canvas.
constexpr double PixelsPerCmAcross = 455 / 21.0;
constexpr double PixelsPerCmDown = 399 / 29.7;
constexpr int Placements = 100;

struct Point
{
    double x, y; // cm
};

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

// The mouse position over a point of the picture: the pixel under it.
QPointF mouseAt(Point cm)
{
    return QPointF(std::floor(cm.x * PixelsPerCmAcross), std::floor(cm.y * PixelsPerCmDown));
}

QPointF pixelCentre(Point cm)
{
    return QPointF(cm.x * PixelsPerCmAcross, cm.y * PixelsPerCmDown);
}

void traceSquare(Tracer &tracer, Point corner, double side)
{
    const Point corners[] = {corner,
                             {corner.x + side, corner.y},
                             {corner.x + side, corner.y + side},
                             {corner.x, corner.y + side},
                             corner};
    for (int i = 0; i < 4; ++i) {
        tracer.loadViewPressed(mouseAt(corners[i]), Qt::RightButton);
        tracer.loadViewReleased(mouseAt(corners[i + 1]), Qt::RightButton);
    }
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
                    if (!measure(cases[w][s][r], random, widths[w], leafShapes()[s], shapeAreas[s], references[r])) {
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
                std::snprintf(label, sizeof label, "%d, %s, %g cm2", widths[w], leafShapes()[s].name, references[r]);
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
    return reportBittenLeaves() ? 0 : 1;
}
