#pragma once

#include "core/canvas/RasterCanvas.h"
#include "ui/widgets/SurfaceView.h"

// Picture1, the analysis canvas: shows its raster and repaints only what an
// operation reports as changed.
class CanvasView : public SurfaceView
{
    Q_OBJECT

public:
    explicit CanvasView(QSize outerSize, QWidget *parent = nullptr);

    RasterCanvas &canvas() { return m_canvas; }
    const RasterCanvas &canvas() const { return m_canvas; }

    // Schedules a repaint of a rectangle in canvas pixels.
    void changed(QRect canvasRect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RasterCanvas m_canvas;
};
