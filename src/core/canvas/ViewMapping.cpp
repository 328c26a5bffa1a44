/*
 * Converts between screen and canvas positions using the scale times the zoom (factor) and an
 * origin. It also derives new mappings for zooming, panning and pinching. Each of those is a
 * modified copy passed through clamped(), so the origin stays inside the canvas and on whole
 * screen pixels.
 */
#include "core/canvas/ViewMapping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mirubena {

namespace {

constexpr std::array<double, 7> Steps{1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

} // namespace

std::span<const double> ViewMapping::zoomSteps()
{
    return Steps;
}

double ViewMapping::steppedZoom(double zoom, int steps)
{
    // The step nearest the zoom, then as many on as asked.
    int at = 0;
    // Nearest by absolute difference, where the strict < keeps the earlier step on ties.
    // steppedZoom(2.4, 1) picks 2.0 (off by 0.4 against 0.6 for 3.0), then moves one step to 3.0.
    for (int i = 0; i < int(Steps.size()); ++i)
        if (std::abs(Steps[i] - zoom) < std::abs(Steps[at] - zoom))
            at = i;
    return Steps[std::clamp(at + steps, 0, int(Steps.size()) - 1)];
}

double ViewMapping::nearestZoomStep(double zoom)
{
    // Catches zero, negatives and NaN, which have no logarithm to compare.
    if (!(zoom > 0))
        return Steps.front();
    return *std::min_element(Steps.begin(), Steps.end(), [zoom](double a, double b) {
        return std::abs(std::log(a / zoom)) < std::abs(std::log(b / zoom));
    });
}

double ViewMapping::scale() const
{
    // An empty size would divide by zero, so the scale falls back to 1.
    if (canvasSize.width() <= 0 || viewSize.width() <= 0)
        return 1.0;
    return double(viewSize.width()) / canvasSize.width();
}

bool ViewMapping::isIdentity() const
{
    return zoom == 1.0 && origin.isNull() && viewSize.width() == canvasSize.width();
}

QPointF ViewMapping::pointed(QPointF p) const
{
    return origin + (p + QPointF(0.5, 0.5)) / factor();
}

QPointF ViewMapping::penPosition(QPointF p) const
{
    return pointed(p) - QPointF(0.5, 0.5);
}

QPointF ViewMapping::screenPosition(QPointF c) const
{
    // Inverts penPosition: solving origin + (p + ½) ÷ f − ½ = c for p.
    return (c + QPointF(0.5, 0.5) - origin) * factor() - QPointF(0.5, 0.5);
}

QRect ViewMapping::screenRect(QRect canvasRect) const
{
    const double f = factor();
    const QPointF topLeft = (QPointF(canvasRect.topLeft()) - origin) * f;
    // QRect's bottomRight is inclusive, so the far edge is taken as topLeft plus size. With factor
    // 2 and origin 0, canvas (1,1 2×2) becomes screen (2,2 4×4).
    const QPointF bottomRight =
        (QPointF(canvasRect.topLeft() + QPoint(canvasRect.width(), canvasRect.height())) - origin) * f;
    const QPoint from(int(std::floor(topLeft.x())), int(std::floor(topLeft.y())));
    const QPoint to(int(std::ceil(bottomRight.x())), int(std::ceil(bottomRight.y())));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

QRect ViewMapping::canvasRect(QRect screenRect) const
{
    const double f = factor();
    const QPointF topLeft = origin + QPointF(screenRect.topLeft()) / f;
    const QPointF bottomRight =
        origin + QPointF(screenRect.topLeft() + QPoint(screenRect.width(), screenRect.height())) / f;
    const QPoint from(int(std::floor(topLeft.x())), int(std::floor(topLeft.y())));
    const QPoint to(int(std::ceil(bottomRight.x())), int(std::ceil(bottomRight.y())));
    // Floor and ceil grow the rectangle outward, then the canvas bounds trim it.
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()))
        .intersected(QRect(QPoint(0, 0), canvasSize));
}

QRectF ViewMapping::visible() const
{
    return QRectF(origin, QSizeF(viewSize) / factor()).intersected(QRectF(QPointF(0, 0), QSizeF(canvasSize)));
}

ViewMapping ViewMapping::zoomedAt(double newZoom, QPointF p) const
{
    ViewMapping zoomed = *this;
    zoomed.zoom = newZoom;
    // Chooses the origin so that pointed(p) under the new zoom equals pointed(p) now.
    zoomed.origin = pointed(p) - (p + QPointF(0.5, 0.5)) / zoomed.factor();
    return zoomed.clamped();
}

ViewMapping ViewMapping::pannedBy(QPointF screenDistance) const
{
    ViewMapping panned = *this;
    // Subtracted, because dragging right brings canvas from the left into view.
    panned.origin = origin - screenDistance / factor();
    return panned.clamped();
}

ViewMapping ViewMapping::pinched(QPointF a0, QPointF b0, QPointF a1, QPointF b1) const
{
    const auto spread = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    const double from = spread(a0, b0);
    // Fingers that start together give no ratio: they only pan.
    const double newZoom = from >= 1.0 ? nearestZoomStep(zoom * spread(a1, b1) / from) : zoom;
    ViewMapping pinch = *this;
    pinch.zoom = newZoom;
    const QPointF midFrom = (a0 + b0) / 2;
    const QPointF midNow = (a1 + b1) / 2;
    // Same solving as zoomedAt, but the old midpoint's canvas point goes under the new midpoint.
    pinch.origin = pointed(midFrom) - (midNow + QPointF(0.5, 0.5)) / pinch.factor();
    return pinch.clamped();
}

ViewMapping ViewMapping::clamped() const
{
    ViewMapping c = *this;
    const double f = factor();
    // On whole screen pixels, so every canvas pixel shows as an even square.
    const auto onPixels = [f](double v) { return std::round(v * f) / f; };
    // Largest origin that keeps the view's far edge on the canvas, or 0 when the view is wider
    // than the canvas.
    const double maxX = std::max(0.0, canvasSize.width() - viewSize.width() / f);
    const double maxY = std::max(0.0, canvasSize.height() - viewSize.height() / f);
    c.origin =
        QPointF(std::clamp(onPixels(origin.x()), 0.0, maxX), std::clamp(onPixels(origin.y()), 0.0, maxY));
    return c;
}

} // namespace mirubena
