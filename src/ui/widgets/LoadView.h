#pragma once

#include "ui/widgets/SurfaceView.h"

#include <QImage>

namespace mirubena {

// Image1, the load view: the loaded picture stretched over the whole canvas.
// Zoomed, it is drawn smoothly from a finer copy, which shows an edge best.
class LoadView : public SurfaceView
{
    Q_OBJECT

public:
    using SurfaceView::SurfaceView;

    // Stretches the picture over the canvas once, aspect not kept.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    // The picture stretched to the canvas's aspect at up to four times its
    // pixels, as fine as the picture itself allows.
    QImage m_detail;
};

} // namespace mirubena
