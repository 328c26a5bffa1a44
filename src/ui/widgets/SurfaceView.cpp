/*
 * Handles the mouse on the shared drawing surface. Widget positions lose the border to become
 * surface positions, then pass through the current mapping to become pen positions, which go out
 * in pressed, moved and released. Zoom and pan go through setMapping to the shared ViewZoom, whose
 * changed signal repaints each view connected to it. Without a zoom the mapping is the whole
 * surface at 1×, and zooming or panning does nothing. While the left button traces near an edge, a
 * repeating timer pans and re-emits moved at the held position.
 */
#include "ui/widgets/SurfaceView.h"

#include "ui/widgets/ViewZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace mirubena {

namespace {

// Screen pixels the views pan per tick of a pointer at the very edge.
constexpr double EdgePanSpeed = 8.0;
constexpr int EdgePanTick = 20; // ms

} // namespace

SurfaceView::SurfaceView(QWidget *parent)
    : QWidget(parent)
{
    // Paint events must cover every pixel themselves, as the subclasses' fills do.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click takes the focus from a text field, so Ctrl+Z then undoes the
    // drawing, not the typing.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(QStringLiteral("Ctrl+Z で一つ前にもどせます"));
    m_edgePan.setInterval(EdgePanTick);
    connect(&m_edgePan, &QTimer::timeout, this, &SurfaceView::panTowardsEdge);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Fires once per resting finger, after HoldMilliseconds.
    m_hold.setSingleShot(true);
    m_hold.setInterval(HoldMilliseconds);
    connect(&m_hold, &QTimer::timeout, this, &SurfaceView::offerMarkings);
}

void SurfaceView::showThrough(ViewZoom *zoom, QSize canvasSize)
{
    // The old zoom's changes no longer repaint this view.
    if (m_zoom)
        disconnect(m_zoom, nullptr, this, nullptr);
    m_zoom = zoom;
    m_canvasSize = canvasSize;
    connect(m_zoom, &ViewZoom::changed, this, [this] { update(); });
    update();
}

ViewMapping SurfaceView::mapping() const
{
    const QSize surface = surfaceRect().size();
    if (!m_zoom)
        return ViewMapping{surface, surface, 1.0, QPointF()};
    // Clamped, so a view the layout has just resized never shows past the canvas.
    return ViewMapping{m_canvasSize, surface, m_zoom->zoom(), m_zoom->origin()}.clamped();
}

QPoint SurfaceView::widgetPosition(QPointF penPosition) const
{
    return mapping().screenPosition(penPosition).toPoint() + QPoint(Border, Border);
}

void SurfaceView::setMapping(const ViewMapping &mapping)
{
    // With no shared zoom the request is dropped; a change reaches the views only through the
    // zoom's changed signal.
    if (m_zoom)
        m_zoom->set(mapping.zoom, mapping.origin);
}

void SurfaceView::zoomBy(int steps)
{
    const QSize surface = surfaceRect().size();
    // A 400×300 surface zooms about (200, 150).
    zoomAt(steps, QPointF(surface.width() / 2.0, surface.height() / 2.0));
}

void SurfaceView::zoomAt(int steps, QPointF surfacePosition)
{
    const ViewMapping now = mapping();
    const double zoom = ViewMapping::steppedZoom(now.zoom, steps);
    // At a zoom limit the stepped zoom equals the current one and nothing is set.
    if (zoom != now.zoom)
        setMapping(now.zoomedAt(zoom, surfacePosition));
}

void SurfaceView::panByQuarter(int across, int down)
{
    const QSize surface = surfaceRect().size();
    // Negated so positive steps show more of the right: a 400-pixel-wide surface with across 1
    // pans by (-100, 0).
    setMapping(mapping().pannedBy(QPointF(-across * surface.width() / 4.0, -down * surface.height() / 4.0)));
}

void SurfaceView::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = toSurface(event->position());
    // A middle drag pans only above 1×; otherwise the middle press is reported like any other.
    if (event->button() == Qt::MiddleButton && mapping().zoom > 1.0) {
        m_panning = true;
        m_panFrom = at;
        return;
    }
    emit pressed(mapping().penPosition(at), event->button(), event->modifiers());
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = toSurface(event->position());
    if (m_panning) {
        setMapping(mapping().pannedBy(at - m_panFrom));
        // Each move pans by the distance since the last one, so the canvas stays under the
        // pointer.
        m_panFrom = at;
        return;
    }
    traceTo(at, event->buttons());
}

void SurfaceView::traceTo(QPointF at, Qt::MouseButtons buttons)
{
    m_tracingAt = at;
    m_tracingButtons = buttons;
    const bool nearEdge = (buttons & Qt::LeftButton) && !edgePanStep().isNull();
    // A running timer is left alone, so its period is not restarted on every move.
    if (nearEdge && !m_edgePan.isActive())
        m_edgePan.start();
    else if (!nearEdge)
        m_edgePan.stop();
    emit moved(mapping().penPosition(at), buttons);
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle release that ends a pan emits nothing, as its press emitted nothing.
    if (m_panning && event->button() == Qt::MiddleButton) {
        m_panning = false;
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_edgePan.stop();
    emit released(mapping().penPosition(toSurface(event->position())), event->button());
}

void SurfaceView::wheelEvent(QWheelEvent *event)
{
    m_wheel += event->angleDelta().y();
    // Angle is summed and only whole notches zoom, the rest kept: three events of 50 make 150, one
    // step with 30 left; -150 gives -1 with -30 left.
    const int steps = m_wheel / QWheelEvent::DefaultDeltasPerStep;
    m_wheel -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        zoomAt(steps, toSurface(event->position()));
    // Accepted so the wheel does not reach a parent widget.
    event->accept();
}

// Faster the nearer the edge, and fastest beyond it; nothing where there is
// no more canvas that way.
QPointF SurfaceView::edgePanStep() const
{
    const ViewMapping now = mapping();
    // At or below 1× the whole canvas is shown, so there is nothing to pan to.
    if (now.zoom <= 1.0)
        return {};
    const QSize surface = surfaceRect().size();
    const auto speed = [](double distance) {
        // Linear from 0 at EdgeZone to EdgePanSpeed at the edge, capped beyond it: distance 4
        // gives 8 × 12/16 = 6.
        return EdgePanSpeed * std::clamp((EdgeZone - distance) / EdgeZone, 0.0, 1.0);
    };
    // Near edge minus far edge on each axis: x = 4 on a 400-pixel-wide surface gives 6 − 0 = 6.
    const QPointF step(speed(m_tracingAt.x()) - speed(surface.width() - 1 - m_tracingAt.x()),
                       speed(m_tracingAt.y()) - speed(surface.height() - 1 - m_tracingAt.y()));
    const ViewMapping panned = now.pannedBy(step);
    // If clamping leaves the origin where it was, the canvas ends that way and the step is null,
    // which stops the timer.
    return panned.origin == now.origin ? QPointF() : step;
}

// The pointer rests near an edge while tracing: the views pan, and the stroke
// follows to what is now under the pointer.
void SurfaceView::panTowardsEdge()
{
    const QPointF step = edgePanStep();
    // Stops once the canvas ends that way or the left button is no longer held.
    if (step.isNull() || !(m_tracingButtons & Qt::LeftButton)) {
        m_edgePan.stop();
        return;
    }
    setMapping(mapping().pannedBy(step));
    // The same surface position now lies over other canvas, so the stroke follows it.
    emit moved(mapping().penPosition(m_tracingAt), m_tracingButtons);
}

void SurfaceView::paintBorder(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one so the pen's right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QRect SurfaceView::zoomMarkRect() const
{
    const ViewMapping now = mapping();
    const int width = 48;
    // A 48-pixel-wide box of the canvas's shape: 400×300 gives 36 high.
    const int height =
        now.canvasSize.width() > 0 ? width * now.canvasSize.height() / now.canvasSize.width() : width;
    const QRect surface = surfaceRect();
    const QRect box(surface.right() - 5 - width, surface.bottom() - 5 - height, width, height);
    // Widened 34 pixels to the left for the zoom label.
    return box.adjusted(-34, 0, 0, 0);
}

void SurfaceView::paintZoomMark(QPainter &painter)
{
    const ViewMapping now = mapping();
    if (now.zoom <= 1.0 || now.canvasSize.isEmpty())
        return;
    const QRect mark = zoomMarkRect();
    const QRect box = mark.adjusted(34, 0, 0, 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF shown = now.visible();
    // One factor for both axes, as the box already has the canvas's aspect.
    const double k = double(box.width()) / now.canvasSize.width();
    const QRectF part(box.left() + shown.left() * k, box.top() + shown.top() * k, shown.width() * k,
                      shown.height() * k);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0, 90, 200));
    painter.setBrush(QColor(0, 90, 200, 70));
    painter.drawRect(part.adjusted(0, 0, -1, -1));
    // A zoom of 2 reads "×2", and 1.5 reads "×1.5".
    const QString text = QStringLiteral("×") + QString::number(now.zoom);
    QFont small = font();
    small.setPixelSize(11);
    small.setBold(false);
    painter.setFont(small);
    // The label fills the widened strip, its bottom level with the box's.
    const QRect textBox(mark.left(), box.bottom() - 15, 31, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(textBox);
    painter.setPen(Qt::black);
    painter.drawText(textBox, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace mirubena
