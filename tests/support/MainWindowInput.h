#pragma once

#include "support/MouseInput.h"
#include "ui/mainwindow/Form1.h"
#include "ui/widgets/CanvasView.h"

#include <QTest>

// Clicks and keys on the main window as a pupil gives them, and what its
// canvas view then shows.

// A click on a canvas pixel with Shift (red) or Ctrl (green).
inline void mark(mirubena::Form1 &form, QPoint inside, Qt::KeyboardModifier modifier)
{
    QTest::mouseClick(form.Picture1, Qt::LeftButton, modifier, surfacePoint(inside.x(), inside.y()));
}

inline void key(mirubena::Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&form, key, modifiers);
}

// What the canvas view shows at a canvas pixel.
inline QRgb shownAt(mirubena::CanvasView *view, QPoint p)
{
    return view->grab().toImage().pixel(surfacePoint(p.x(), p.y())) & RGB_MASK;
}
