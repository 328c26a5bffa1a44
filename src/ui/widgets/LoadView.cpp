#include "ui/widgets/LoadView.h"

#include "core/chooser/PictureLoading.h"

#include <QPainter>

namespace mirubena {

void LoadView::setPicture(const QImage &picture)
{
    m_picture = stretchToView(picture, surfaceRect().size());
    update();
}

void LoadView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(surfaceRect(), palette().color(QPalette::Window));
    else
        painter.drawImage(surfaceRect().topLeft(), m_picture);
    paintBorder(painter);
}

} // namespace mirubena
