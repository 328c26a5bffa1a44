// The canvas view's repaint at 8× on a view twice the laid-out size (a
// maximised window), beside a bare widget whose repaint is one
// QPainter::drawImage of the same part of the canvas to the same screen
// rectangle: a step of a stroke, and the whole view (a pan). Both repaint
// through QWidget::render, so the ratio is what the view adds.
#include "floors.h"

#include "core/canvas/RasterCanvas.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/ViewZoom.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace mirubena;

namespace {

const floors::FloorOf strokeStep("BM_RepaintStrokeStep", "BM_DrawStrokeStep");
const floors::FloorOf wholeView("BM_RepaintWholeView", "BM_DrawWholeView");

QApplication &application()
{
    static int argc = 1;
    static char name[] = "mirubena_repaint_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The floor: a repaint that only draws the canvas's part under it.
class BareView : public QWidget
{
public:
    BareView(const QImage &image, const CanvasView &shown)
        : m_image(image)
        , m_shown(shown)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QRect source = m_shown.mapping().canvasRect(
            event->rect().translated(-SurfaceView::Border, -SurfaceView::Border));
        painter.drawImage(
            m_shown.mapping().screenRect(source).translated(SurfaceView::Border, SurfaceView::Border),
            m_image, source);
    }

private:
    const QImage &m_image;
    const CanvasView &m_shown;
};

struct Scene
{
    RasterCanvas canvas{QSize(455, 399)};
    ViewZoom zoom;
    CanvasView view{canvas};
    BareView bare{canvas.image(), view};
    QImage screen;

    Scene()
    {
        QRandomGenerator random(5);
        for (int i = 0; i < 200; ++i)
            canvas.line(QPoint(random.bounded(455), random.bounded(399)),
                        QPoint(random.bounded(455), random.bounded(399)), Packed::Black);
        canvas.floodFill(QPoint(200, 200), Packed::Green);
        view.resize(2 * 455 + 2, 2 * 399 + 2);
        bare.resize(view.size());
        view.showThrough(&zoom, canvas.size());
        zoom.set(8.0, QPointF(200, 150));
        screen = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::white);
    }

    // The widget rectangle a canvas rectangle repaints.
    QRect shownAt(QRect canvasRect) const
    {
        return view.mapping().screenRect(canvasRect).translated(SurfaceView::Border, SurfaceView::Border);
    }

    void repaint(QRect widgetRect)
    {
        view.render(&screen, widgetRect.topLeft(), QRegion(widgetRect), QWidget::RenderFlags());
    }

    void draw(QRect widgetRect)
    {
        bare.render(&screen, widgetRect.topLeft(), QRegion(widgetRect), QWidget::RenderFlags());
    }
};

Scene &scene()
{
    application();
    static Scene s;
    return s;
}

// A stroke's step: a 3 × 2 pixel segment, 48 × 32 screen pixels at 16.
const QRect StepOnCanvas(230, 170, 3, 2);

// One way of painting (through the view, or the bare drawing) over one
// rectangle of the widget, again and again.
void paintEach(benchmark::State &state, void (Scene::*paint)(QRect), QRect widgetRect)
{
    Scene &s = scene();
    for (auto _ : state)
        (s.*paint)(widgetRect);
}

void BM_RepaintStrokeStep(benchmark::State &state)
{
    paintEach(state, &Scene::repaint, scene().shownAt(StepOnCanvas));
}
BENCHMARK(BM_RepaintStrokeStep);

void BM_DrawStrokeStep(benchmark::State &state)
{
    paintEach(state, &Scene::draw, scene().shownAt(StepOnCanvas));
}
BENCHMARK(BM_DrawStrokeStep);

void BM_RepaintWholeView(benchmark::State &state)
{
    paintEach(state, &Scene::repaint, scene().view.surfaceRect());
}
BENCHMARK(BM_RepaintWholeView);

void BM_DrawWholeView(benchmark::State &state)
{
    paintEach(state, &Scene::draw, scene().view.surfaceRect());
}
BENCHMARK(BM_DrawWholeView);

} // namespace
