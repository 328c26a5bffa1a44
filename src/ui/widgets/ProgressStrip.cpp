#include "ui/widgets/ProgressStrip.h"

#include "core/measurement/ProgressClimb.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QTransform>

namespace mirubena {

namespace {
constexpr int FrameMilliseconds = 16;
}

ProgressStrip::ProgressStrip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressStrip::clear()
{
    m_surface.clear();
    update();
}

void ProgressStrip::drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour)
{
    const QRect changed = m_surface.drawLevelLine(x1, x2, y, penWidth, colour);
    if (changed.isEmpty())
        return;
    if (size() == StripSurface::PixelSize) {
        update(changed);
        return;
    }
    // Shown at another size in a fitted window: the strip's pixels changed,
    // mapped to where they show, with a pixel more for the stretch's rounding.
    const QTransform shown = QTransform::fromScale(double(width()) / StripSurface::PixelSize.width(),
                                                   double(height()) / StripSurface::PixelSize.height());
    update(shown.mapRect(QRectF(changed)).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ProgressStrip::drawLevelLines(const CountMode &mode, int from, int to)
{
    for (int column = from; column < to; ++column)
        drawLevelLine(100, 0, progressLevel(mode, column * mode.grid.step), mode.strip.pen,
                      mode.strip.colour);
}

void ProgressStrip::climb(const CountMode &mode, std::chrono::milliseconds duration)
{
    const int columns = climbColumns(mode);
    if (duration.count() <= 0) {
        drawLevelLines(mode, 0, columns);
        return;
    }
    // A local loop that leaves user input queued: nothing can interleave with
    // the count, while paint events and the frame timer still run.
    QEventLoop loop;
    QTimer frames;
    QElapsedTimer elapsed;
    int drawn = 0;
    auto frame = [&] {
        const double fraction = double(elapsed.elapsed()) / double(duration.count());
        const int due = climbColumnsDrawn(mode, fraction);
        drawLevelLines(mode, drawn, due);
        drawn = due;
        if (drawn >= columns)
            loop.quit();
    };
    connect(&frames, &QTimer::timeout, &loop, frame);
    elapsed.start();
    frame();
    frames.start(FrameMilliseconds);
    if (drawn < columns)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ProgressStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_surface.image());
}

} // namespace mirubena
