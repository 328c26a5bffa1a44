#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace mirubena {

// A bordered drawing surface that reports mouse events in surface pixels
// (inside its one-pixel border). The load view and the canvas are both of
// this size, so a point of the picture is the same point of the canvas.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Border = 1;

    explicit SurfaceView(QWidget *parent = nullptr);

    // Surface pixels inside the border for a widget of the given outer size.
    static QSize surfaceSize(QSize outer) { return outer - QSize(2 * Border, 2 * Border); }
    QRect surfaceRect() const { return rect().adjusted(Border, Border, -Border, -Border); }

signals:
    void pressed(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPointF position, Qt::MouseButtons buttons);
    void released(QPointF position, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintBorder(QPainter &painter);

private:
    QPointF toSurface(QPointF widgetPosition) const { return widgetPosition - QPointF(Border, Border); }
};

} // namespace mirubena
