#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <span>

namespace mirubena {

// How a view shows the canvas: at its own scale (its width over the canvas's,
// 1 as laid out) times the zoom, from an origin in canvas pixels at the
// view's top-left corner. A screen pixel p stands over the canvas point
// origin + (p + ½) ÷ factor; the pen, which rounds to the nearest pixel,
// is handed that point less ½, so a stroke lands under the pointer's tip.
// At scale 1, zoom 1 and origin 0 both are p itself.
struct ViewMapping
{
    QSize canvasSize;
    QSize viewSize; // the view's drawing surface, in screen pixels
    double zoom = 1.0;
    QPointF origin;

    // The zoom's steps, one a wheel notch.
    static std::span<const double> zoomSteps();
    // The step `steps` notches from `zoom`, within the first and last.
    static double steppedZoom(double zoom, int steps);
    // The step nearest a zoom by ratio, so a pinch rests on a step as the
    // wheel does: 2.4 is nearer 2 than 3.
    static double nearestZoomStep(double zoom);

    double scale() const;
    double factor() const { return scale() * zoom; }
    bool isIdentity() const;

    // The canvas point under screen position p.
    QPointF pointed(QPointF p) const;
    // What the pen is handed for screen position p.
    QPointF penPosition(QPointF p) const;
    // The screen position whose pen position is c.
    QPointF screenPosition(QPointF c) const;
    // Screen pixels covering a rectangle of canvas pixels.
    QRect screenRect(QRect canvasRect) const;
    // Whole canvas pixels shown in a rectangle of screen pixels.
    QRect canvasRect(QRect screenRect) const;
    // The part of the canvas the view shows.
    QRectF visible() const;

    // At another zoom, keeping the canvas point under p where it is.
    ViewMapping zoomedAt(double newZoom, QPointF p) const;
    // Moved by a distance in screen pixels: the canvas follows it.
    ViewMapping pannedBy(QPointF screenDistance) const;
    // Two fingers that were at a0 and b0 when this mapping held are now at a1
    // and b1: zoomed by how far they spread, onto the nearest step, and the
    // canvas point that lay midway between them lies midway between them now.
    ViewMapping pinched(QPointF a0, QPointF b0, QPointF a1, QPointF b1) const;
    // The origin kept inside the canvas and on whole screen pixels.
    ViewMapping clamped() const;
};

} // namespace mirubena
