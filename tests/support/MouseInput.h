#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QWidget;

// Mouse moves with an exact set of held buttons (QTest's own move carries
// only what it pressed itself).
void mouseMoveHolding(QWidget *widget, QPoint position, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Position inside a bordered surface view of a given surface pixel.
QPoint surfacePoint(int x, int y);

// A closed square outline traced with the left button on a surface view,
// corners given in surface pixels.
void traceSquare(QWidget *view, QRect square);
