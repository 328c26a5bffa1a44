#pragma once

#include "core/canvas/ViewMapping.h"

#include <QEventPoint>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

class QTouchEvent;

namespace mirubena {

class ViewZoom;

// A bordered drawing surface that shows the canvas through the zoom it shares
// with the other view, and reports mouse events as the positions the pen is
// handed (see ViewMapping): at 1× and the laid-out size, surface pixels
// inside the one-pixel border, so a point of the picture is the same point of
// the canvas.
//
// The wheel zooms both views at the pointer; above 1×, a middle-button drag
// pans them, and a left-button drag near an edge pans them towards it.
//
// On a touch screen, where there are no Shift and Ctrl keys: one finger (or
// a pen) traces as the left button does, two fingers pinch to zoom and pan
// both views, and where markings are offered (the canvas) a finger held
// still offers them in a small menu.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Border = 1;
    // How near an edge a tracing pointer starts the views panning.
    static constexpr int EdgeZone = 16;

    explicit SurfaceView(QWidget *parent = nullptr);

    // Surface pixels inside the border for a widget of the given outer size.
    static QSize surfaceSize(QSize outer) { return outer - QSize(2 * Border, 2 * Border); }
    QRect surfaceRect() const { return rect().adjusted(Border, Border, -Border, -Border); }

    // Shows a canvas of the given size through a zoom shared with other views.
    void showThrough(ViewZoom *zoom, QSize canvasSize);
    // Where the canvas is on this view now: without a shared zoom, the whole
    // surface at 1×.
    ViewMapping mapping() const;
    // The widget position the pen position stands under.
    QPoint widgetPosition(QPointF penPosition) const;

    // Zoom steps around the surface's centre or a surface position.
    void zoomBy(int steps);
    void zoomAt(int steps, QPointF surfacePosition);
    // Pans by quarters of the view: (1, 0) shows more of the right.
    void panByQuarter(int across, int down);

    // A finger held still offers the markings' fills (the canvas's press
    // with Shift, Ctrl, or both) in a menu.
    void setHoldOffersMarkings(bool offers) { m_holdOffersMarkings = offers; }
    // How long a finger rests before the markings are offered, and how far
    // it may wander meanwhile, in screen pixels, and still be resting.
    static constexpr int HoldMilliseconds = 500;
    static constexpr int TouchSlop = 8;

signals:
    void pressed(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPointF position, Qt::MouseButtons buttons);
    void released(QPointF position, Qt::MouseButton button);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintBorder(QPainter &painter);
    // Above 1×: the zoom and where the shown part lies, in a corner.
    void paintZoomMark(QPainter &painter);
    QRect zoomMarkRect() const;

private:
    QPointF toSurface(QPointF widgetPosition) const { return widgetPosition - QPointF(Border, Border); }
    void setMapping(const ViewMapping &mapping);
    // A tracing move to a surface position with the buttons held.
    void traceTo(QPointF at, Qt::MouseButtons buttons);
    QPointF edgePanStep() const;
    void panTowardsEdge();

    // Touch: a finger rests until it moves (a stroke), stays (the markings),
    // lifts (a tap) or a second finger comes (a pinch).
    enum class Touch { None, Resting, Stroke, Pinch, Done };
    bool touchEvent(QTouchEvent *event);
    void oneFinger(const QEventPoint &finger);
    void beginTouchStroke(QPointF to);
    void offerMarkings();
    void markAt(QPointF surfacePosition, Qt::KeyboardModifiers modifiers);

    ViewZoom *m_zoom = nullptr;
    bool m_holdOffersMarkings = false;
    Touch m_touch = Touch::None;
    QPointF m_touchFrom; // where the finger came down, on the surface
    QTimer m_hold;
    // The pinch's first finger positions, and the mapping when they came.
    QPointF m_pinchA;
    QPointF m_pinchB;
    ViewMapping m_pinchFrom;
    QSize m_canvasSize;
    int m_wheel = 0; // wheel angle not yet a whole notch
    bool m_panning = false;
    QPointF m_panFrom;
    // The tracing pointer near an edge: where it rests and what it holds.
    QTimer m_edgePan;
    QPointF m_tracingAt;
    Qt::MouseButtons m_tracingButtons;
};

} // namespace mirubena
