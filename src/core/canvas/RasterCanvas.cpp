#include "core/canvas/RasterCanvas.h"

#include "core/canvas/FloodFill.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mirubena {

namespace {

// The pixels from a to b inclusive, whichever way the line runs. (Qt 6's
// QRect(a, b).normalized() drops the end columns and rows of a line drawn
// leftwards or upwards, and a step of one pixel diagonally back comes out
// empty, so the view would not repaint them.)
QRect spanning(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

RasterCanvas::RasterCanvas(QSize size)
    : m_image(size, QImage::Format_RGB32)
{
    clear();
}

QRect RasterCanvas::clear()
{
    m_image.fill(Packed::toRgb(Packed::White));
    m_current = QPoint(0, 0);
    return m_image.rect();
}

PackedColor RasterCanvas::point(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return Packed::None;
    return Packed::fromRgb(reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x]);
}

void RasterCanvas::setDrawWidth(int width)
{
    m_drawWidth = std::max(1, width);
}

QRect RasterCanvas::setPoint(QPoint p, PackedColor colour)
{
    m_current = p;
    return drawSegment(p, p, colour);
}

QRect RasterCanvas::lineTo(QPoint p, PackedColor colour)
{
    const QPoint from = m_current;
    m_current = p;
    return drawSegment(from, p, colour);
}

QRect RasterCanvas::line(QPoint from, QPoint to, PackedColor colour)
{
    m_current = to;
    return drawSegment(from, to, colour);
}

QRect RasterCanvas::floodFill(QPoint seed, PackedColor colour, PackedColor border)
{
    return mirubena::boundedFloodFill(m_image, seed, Packed::toRgb(colour), Packed::toRgb(border));
}

// Paints every pixel whose centre lies within radius of centre, a row span
// at a time, clipped to the canvas.
void RasterCanvas::fillDisc(QPointF centre, double radius, QRgb rgb)
{
    const int top = std::max(0, int(std::floor(centre.y() - radius)));
    const int bottom = std::min(m_image.height() - 1, int(std::ceil(centre.y() + radius)));
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - centre.y();
        if (dy * dy > radius * radius)
            continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        const int x1 = std::max(0, int(std::ceil(centre.x() - half - 0.5)));
        const int x2 = std::min(m_image.width() - 1, int(std::floor(centre.x() + half - 0.5)));
        if (x1 <= x2) {
            QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            std::fill(line + x1, line + x2 + 1, rgb);
        }
    }
}

// Width 1 is a Bresenham chain written straight into the rows: every step
// moves to an edge or corner neighbour, so a closed outline has no gap a fill
// could slip through, and a zero-length line still sets its one pixel.
// Wider pens are round and go through QPainter without antialiasing.
QRect RasterCanvas::drawSegment(QPoint from, QPoint to, PackedColor colour)
{
    const QRgb rgb = Packed::toRgb(colour);
    const QRect bounds = m_image.rect();
    if (m_drawWidth == 1) {
        int x = from.x(), y = from.y();
        const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            if (bounds.contains(x, y))
                reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = rgb;
            if (x == to.x() && y == to.y())
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        return spanning(from, to).intersected(bounds);
    }

    // A round pen: a disc at each end and the band between them. Odd widths
    // centre on the pixel, even ones on its corner, so a dot is exactly the
    // draw width across.
    const double radius = m_drawWidth / 2.0;
    const QPointF offset = m_drawWidth % 2 ? QPointF(0.5, 0.5) : QPointF(0, 0);
    const QPointF a = QPointF(from) + offset;
    const QPointF b = QPointF(to) + offset;
    fillDisc(a, radius, rgb);
    if (from != to) {
        fillDisc(b, radius, rgb);
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        const QPointF across = QPointF(-along.y(), along.x()) * (radius / length);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(rgb));
        painter.drawPolygon(QPolygonF{a + across, b + across, b - across, a - across});
    }
    const int reach = m_drawWidth / 2 + 2;
    return spanning(from, to).adjusted(-reach, -reach, reach, reach).intersected(bounds);
}

} // namespace mirubena
