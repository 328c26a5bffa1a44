#pragma once

#include "core/canvas/PackedColor.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace mirubena {

// The analysis canvas: a persistent RGB32 image in pixel coordinates with a
// pen state (current point, draw width). Drawing is never antialiased, so the
// only colours on it are the ones the measurement puts there.
//
// Every drawing operation returns the rectangle it may have changed, in canvas
// pixels, so the view can repaint just that.
class RasterCanvas
{
public:
    explicit RasterCanvas(QSize size);

    QSize size() const { return m_image.size(); }
    const QImage &image() const { return m_image; }

    // Paints everything white and puts the current point at (0, 0).
    QRect clear();

    // The colour at (x, y), or Packed::None outside the canvas.
    PackedColor point(int x, int y) const;

    // A round dot of the draw width centred on p; p becomes the current point.
    QRect setPoint(QPoint p, PackedColor colour = Packed::Black);
    // A line of the draw width from the current point to p; p becomes current.
    QRect lineTo(QPoint p, PackedColor colour = Packed::Black);
    QRect line(QPoint from, QPoint to, PackedColor colour);

    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width); // clamped to at least 1
    QPoint currentPoint() const { return m_current; }

    // Bounded flood fill with colour: 4-connected, stops only at pixels of
    // the border colour and at the canvas edges. Gives the bounding box of the
    // region it reached (empty when the seed is outside or on the border).
    QRect floodFill(QPoint seed, PackedColor colour, PackedColor border = Packed::Black);

private:
    // The undo history puts back the rectangles it kept, pixel for pixel.
    friend class CanvasHistory;
    QImage &pixels() { return m_image; }

    QRect drawSegment(QPoint from, QPoint to, PackedColor colour);
    void fillDisc(QPointF centre, double radius, QRgb rgb);

    QImage m_image;
    QPoint m_current;
    int m_drawWidth = 1;
};

} // namespace mirubena
