// Tracing and marking: strokes on the load view and the canvas, Shift/Ctrl
// marking fills, and the trace width.
#include "core/measurement/TraceWidth.h"
#include "ui/mainwindow/Form1.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/MousePointer.h"

#include <QLineEdit>

namespace {

// Positions arrive in surface pixels, possibly fractional; the canvas works
// on whole pixels.
QPoint pixel(QPointF position)
{
    return position.toPoint();
}

} // namespace

void Form1::loadViewPressed(QPointF position, Qt::MouseButton button)
{
    setMousePointer(MousePointer::Crosshair);
    PenDown = true;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        Picture1->changed(Picture1->canvas().setPoint(pixel(position), Packed::Black));
}

// Only a move with the left button alone draws; a right-button drag draws
// its one straight edge on release.
void Form1::loadViewMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (buttons == Qt::LeftButton && PenDown)
        Picture1->changed(Picture1->canvas().lineTo(pixel(position), Packed::Black));
}

void Form1::loadViewReleased(QPointF position, Qt::MouseButton button)
{
    if (PenDown) {
        if (button == Qt::LeftButton)
            PenDown = false;
        else if (button == Qt::RightButton)
            Picture1->changed(Picture1->canvas().lineTo(pixel(position), Packed::Black));
    }
    setMousePointer(MousePointer::Arrow);
}

void Form1::canvasPressed(QPointF position, Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    PenDown = true;
    FillX = qRound(position.x());
    FillY = qRound(position.y());

    // Shift alone marks the reference red, Ctrl alone the specimen green;
    // both or neither only start a stroke.
    const auto marking = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    RasterCanvas &canvas = Picture1->canvas();
    if (marking == Qt::ShiftModifier || marking == Qt::ControlModifier) {
        canvas.setFillColour(marking == Qt::ShiftModifier ? Packed::Red : Packed::Green);
        Picture1->changed(canvas.floodFill(QPoint(FillX, FillY), Packed::Black));
    }
    Picture1->changed(canvas.setPoint(pixel(position), Packed::Black));
}

void Form1::canvasMoved(QPointF position, Qt::MouseButtons buttons)
{
    if (PenDown && buttons == Qt::LeftButton)
        Picture1->changed(Picture1->canvas().lineTo(pixel(position), Packed::Black));
}

void Form1::canvasReleased()
{
    PenDown = false;
}

void Form1::traceWidthUp()
{
    if (const auto step = mirubena::traceWidthUp(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
    }
}

void Form1::traceWidthDown()
{
    if (const auto step = mirubena::traceWidthDown(Text1->text(), m_env.locale())) {
        Text1->setText(step->text);
        Picture1->canvas().setDrawWidth(step->width);
    }
}
