#pragma once

#include "core/canvas/StripSurface.h"

#include <QWidget>

#include <chrono>

namespace mirubena {

struct CountMode;

// Picture2 and Picture3, the progress strips beside the plant column.
class ProgressStrip : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressStrip(QWidget *parent = nullptr);

    const StripSurface &surface() const { return m_surface; }

    void clear();
    void drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour);

    // Draws the mode's level lines from the bottom of the strip to its top
    // over the given time and returns when all are drawn. Meanwhile the
    // windows repaint and timers run, but keys and clicks wait until it ends.
    void climb(const CountMode &mode, std::chrono::milliseconds duration);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawLevelLines(const CountMode &mode, int from, int to);

    StripSurface m_surface;
};

} // namespace mirubena
