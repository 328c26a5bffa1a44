#pragma once

#include "core/canvas/RasterCanvas.h"
#include "ui/widgets/SurfaceView.h"

namespace mirubena {

// Picture1, the analysis canvas: shows its raster, each canvas pixel a crisp
// square at any zoom, and repaints only what the measurement reports as
// changed. Over it, when asked, the sample grid of the last count: drawn on
// the screen only, never into the canvas.
class CanvasView : public SurfaceView
{
    Q_OBJECT

public:
    // Shows the measurement's canvas, which outlives the view.
    explicit CanvasView(const RasterCanvas &canvas, QWidget *parent = nullptr);

    const RasterCanvas &canvas() const { return m_canvas; }

    // Schedules a repaint of a rectangle in canvas pixels.
    void changed(QRect canvasRect);

    // A transparent layer of the canvas's size, or a null image for none.
    void setSampleGrid(const QImage &layer);
    void setSampleGridShown(bool shown);
    bool sampleGridShown() const { return m_sampleGridShown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const RasterCanvas &m_canvas;
    QImage m_sampleGrid;
    bool m_sampleGridShown = false;
};

} // namespace mirubena
