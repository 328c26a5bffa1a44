#include "ui/widgets/ProgressStrip.h"

#include <QPainter>

ProgressStrip::ProgressStrip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_sincePaint.start();
}

void ProgressStrip::clear()
{
    m_surface.clear();
    m_pending = QRect();
    update();
}

void ProgressStrip::drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour)
{
    const QRect changed = m_surface.drawLevelLine(x1, x2, y, penWidth, colour);
    if (changed.isEmpty())
        return;
    m_pending |= changed;
    if (m_sincePaint.elapsed() >= 16 && isVisible()) {
        repaint(m_pending);
        m_pending = QRect();
        m_sincePaint.restart();
    } else {
        update(changed);
    }
}

void ProgressStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_surface.image());
}
