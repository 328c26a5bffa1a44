#pragma once

#include "core/canvas/StripSurface.h"

#include <QElapsedTimer>
#include <QWidget>

// Picture2 and Picture3, the progress strips beside the plant column.
//
// A count draws on a strip without returning to the event loop, so a change
// is painted at once, but at most once a frame: a level that would show for
// less than a frame is left to the next paint.
class ProgressStrip : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressStrip(QWidget *parent = nullptr);

    const StripSurface &surface() const { return m_surface; }

    void clear();
    void drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    StripSurface m_surface;
    QElapsedTimer m_sincePaint;
    QRect m_pending;
};
