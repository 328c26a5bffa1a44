/*
 * Keeps two copies of the loaded picture, both stretched to the canvas's shape. One is exactly
 * canvas size, for 1×; the other is finer, for zoomed drawing. paintEvent shows the window colour
 * when there is no picture and the plain copy at identity. Otherwise it scales the visible part of
 * the finer copy smoothly into place and adds the zoom mark. The border is always painted last.
 */
#include "ui/widgets/LoadView.h"

#include "core/chooser/PictureLoading.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirubena {

namespace {

// Upper limit of detail pixels per canvas pixel, on each axis.
constexpr double FinestDetail = 4.0;

} // namespace

void LoadView::setPicture(const QImage &picture)
{
    // At the canvas's size, which is the surface's as laid out: a picture
    // chosen while the window is larger still shows right when it is not.
    const QSize canvas = mapping().canvasSize;
    m_picture = stretchToView(picture, canvas);
    // Cleared first, so a null picture or empty canvas leaves no detail image.
    m_detail = QImage();
    if (!picture.isNull() && !canvas.isEmpty()) {
        // The larger of the picture-to-canvas ratios, held to 1–4: 1600×900 over a 400×300 canvas
        // gives max(4, 3) = 4, and 200×100 gives 1.
        const double fineness = std::clamp(
            std::max(double(picture.width()) / canvas.width(), double(picture.height()) / canvas.height()),
            1.0, FinestDetail);
        // Rounded up: a 400-pixel-wide canvas at 1.5 gives 600.
        m_detail = stretchToView(picture, QSize(int(std::ceil(canvas.width() * fineness)),
                                                int(std::ceil(canvas.height() * fineness))));
    }
    update();
}

void LoadView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ViewMapping shown = mapping();
    if (m_picture.isNull()) {
        painter.fillRect(surfaceRect(), palette().color(QPalette::Window));
    } else if (shown.isIdentity()) {
        painter.drawImage(surfaceRect().topLeft(), m_picture);
    } else {
        // Filled first, so any part the picture does not cover shows the window colour.
        painter.fillRect(surfaceRect(), palette().color(QPalette::Window));
        painter.save();
        painter.setClipRect(surfaceRect());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF part = shown.visible();
        // Detail pixels per canvas pixel; the visible part, in canvas units, is scaled by these
        // into the detail image: with kx 4, a part starting at 50 reads from 200.
        const double kx = double(m_detail.width()) / shown.canvasSize.width();
        const double ky = double(m_detail.height()) / shown.canvasSize.height();
        const QRectF source(part.left() * kx, part.top() * ky, part.width() * kx, part.height() * ky);
        // Placed by the part's offset from the mapping's origin, scaled to the screen, inside the
        // border.
        const QRectF target(QPointF(Border, Border) + (part.topLeft() - shown.origin) * shown.factor(),
                            part.size() * shown.factor());
        painter.drawImage(target, m_detail, source);
        painter.restore();
        paintZoomMark(painter);
    }
    paintBorder(painter);
}

} // namespace mirubena
