#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Mouse moves with an exact set of held buttons (QTest's own move carries
// only what it pressed itself).
void mouseMoveHolding(QWidget *widget, QPoint position, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Position inside a bordered surface view of a given surface pixel.
QPoint surfacePoint(int x, int y);
