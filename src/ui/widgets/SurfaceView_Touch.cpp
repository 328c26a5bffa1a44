// Touch on the views, for tablets and touch screens that have no Shift or
// Ctrl key: one finger or a pen traces, two fingers pinch, and a finger held
// still on the canvas offers the markings.
#include "ui/widgets/SurfaceView.h"

#include <QAction>
#include <QMenu>
#include <QTouchEvent>

#include <cmath>

namespace mirubena {

bool SurfaceView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent *>(event));
    default:
        return QWidget::event(event);
    }
}

// Accepted, so no mouse events are made up from the fingers as well.
bool SurfaceView::touchEvent(QTouchEvent *event)
{
    event->accept();
    const QList<QEventPoint> &fingers = event->points();
    if (event->type() == QEvent::TouchCancel) {
        // Something else took the fingers: a stroke ends where it got to.
        m_hold.stop();
        if (m_touch == Touch::Stroke) {
            m_edgePan.stop();
            emit released(mapping().penPosition(m_tracingAt), Qt::LeftButton);
        }
        m_touch = Touch::None;
        return true;
    }
    if (event->type() == QEvent::TouchBegin) {
        // Each touch starts afresh: the end of the last one may have gone to
        // the markings' menu that opened under it.
        m_hold.stop();
        m_touch = Touch::None;
    }
    if (fingers.size() >= 2 && (m_touch == Touch::None || m_touch == Touch::Resting)) {
        // A second finger before the first has drawn anything: a pinch.
        m_hold.stop();
        m_touch = Touch::Pinch;
        m_pinchA = toSurface(fingers[0].position());
        m_pinchB = toSurface(fingers[1].position());
        m_pinchFrom = mapping();
    } else if (m_touch == Touch::Pinch) {
        if (fingers.size() >= 2 && fingers[0].state() != QEventPoint::Released &&
            fingers[1].state() != QEventPoint::Released)
            setMapping(m_pinchFrom.pinched(m_pinchA, m_pinchB, toSurface(fingers[0].position()),
                                           toSurface(fingers[1].position())));
    } else if (!fingers.isEmpty()) {
        // A stroke under way keeps to its first finger.
        oneFinger(fingers.first());
    }
    if (event->type() == QEvent::TouchEnd) {
        m_hold.stop();
        m_touch = Touch::None;
    }
    return true;
}

void SurfaceView::oneFinger(const QEventPoint &finger)
{
    const QPointF at = toSurface(finger.position());
    switch (finger.state()) {
    case QEventPoint::Pressed:
        if (m_touch != Touch::None)
            return;
        m_touch = Touch::Resting;
        m_touchFrom = at;
        if (m_holdOffersMarkings)
            m_hold.start();
        return;
    case QEventPoint::Updated:
        if (m_touch == Touch::Resting &&
            std::hypot(at.x() - m_touchFrom.x(), at.y() - m_touchFrom.y()) > TouchSlop)
            beginTouchStroke(at);
        else if (m_touch == Touch::Stroke)
            traceTo(at, Qt::LeftButton);
        return;
    case QEventPoint::Released:
        m_hold.stop();
        if (m_touch == Touch::Resting) {
            // A tap is a click where the finger came down.
            const QPointF pen = mapping().penPosition(m_touchFrom);
            emit pressed(pen, Qt::LeftButton, Qt::NoModifier);
            emit released(pen, Qt::LeftButton);
        } else if (m_touch == Touch::Stroke) {
            m_edgePan.stop();
            emit released(mapping().penPosition(at), Qt::LeftButton);
        }
        m_touch = Touch::Done;
        return;
    default:
        return;
    }
}

// The stroke starts where the finger came down, not where it was first
// seen to move, so no piece of the line is lost to the slop.
void SurfaceView::beginTouchStroke(QPointF to)
{
    m_hold.stop();
    m_touch = Touch::Stroke;
    emit pressed(mapping().penPosition(m_touchFrom), Qt::LeftButton, Qt::NoModifier);
    traceTo(to, Qt::LeftButton);
}

// The menu opens beside the finger, not under it, so lifting the finger
// chooses nothing.
void SurfaceView::offerMarkings()
{
    if (m_touch != Touch::Resting)
        return;
    m_touch = Touch::Done;
    const QPointF at = m_touchFrom;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TouchMarkings"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Never shown on a popup; names the menu where windows are listed.
    menu->setWindowTitle(QStringLiteral("ぬる色"));
    const auto offer = [&](const QString &text, Qt::KeyboardModifiers modifiers) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, [this, at, modifiers] { markAt(at, modifiers); });
    };
    offer(QStringLiteral("赤でぬる"), Qt::ShiftModifier);
    offer(QStringLiteral("緑でぬる"), Qt::ControlModifier);
    offer(QStringLiteral("黄でぬる（食べられた所）"), Qt::ShiftModifier | Qt::ControlModifier);
    const QPoint beside(2 * TouchSlop, 2 * TouchSlop);
    menu->popup(mapToGlobal(at.toPoint() + QPoint(Border, Border) + beside));
}

// A marking from the menu is the click with its keys where the finger rested.
void SurfaceView::markAt(QPointF surfacePosition, Qt::KeyboardModifiers modifiers)
{
    const QPointF pen = mapping().penPosition(surfacePosition);
    emit pressed(pen, Qt::LeftButton, modifiers);
    emit released(pen, Qt::LeftButton);
}

} // namespace mirubena
