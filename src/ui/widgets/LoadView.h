#pragma once

#include "ui/widgets/SurfaceView.h"

#include <QImage>

namespace mirubena {

// Image1, the load view: the loaded picture stretched over the whole surface.
class LoadView : public SurfaceView
{
    Q_OBJECT

public:
    using SurfaceView::SurfaceView;

    // Stretches the picture to the surface once, aspect not kept.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace mirubena
