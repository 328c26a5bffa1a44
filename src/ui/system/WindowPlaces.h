#pragma once

#include <QObject>

namespace mirubena {

// Tells the page where each window's inside sits on the canvas, by its
// caption (globalThis.mirubenaWindows, with its named controls), so scripts on the page, the site's
// tests among them, can point at the program's controls.
class WindowPlaces : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace mirubena
