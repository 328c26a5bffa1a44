/*
 * Publishes, for scripts on the page, where each top-level window and its named controls sit on
 * the canvas. The event filter reacts when a window is shown, hidden, moved, resized or retitled.
 * tell then writes the window's geometry under its caption into globalThis.mirubenaWindows,
 * followed by each of its named controls in canvas coordinates.
 */
#include "ui/system/WindowPlaces.h"

#include <QEvent>
#include <QWidget>

#include <emscripten.h>

namespace mirubena {

namespace {

// clang-format off: JavaScript
EM_JS(void, tellPlace, (const char *caption, int x, int y, int width, int height, int shown), {
    globalThis.mirubenaWindows = globalThis.mirubenaWindows || {};
    const place = globalThis.mirubenaWindows[UTF8ToString(caption)] || {controls : {}};
    Object.assign(place, {x : x, y : y, width : width, height : height, shown : !!shown});
    globalThis.mirubenaWindows[UTF8ToString(caption)] = place;
});

// This must follow tellPlace for the same caption, which creates the entry and its controls
// object. Controls are updated or added here, never removed.
EM_JS(void, tellControl, (const char *caption, const char *name, int x, int y, int width, int height), {
    const place = globalThis.mirubenaWindows[UTF8ToString(caption)];
    place.controls[UTF8ToString(name)] = {x : x, y : y, width : width, height : height};
});
// clang-format on

// The window and its named controls, on the canvas.
void tell(QWidget *window, bool shown)
{
    // The caption is the key, so windows with the same title share one entry. A retitled window
    // starts a new entry, and the old one stays.
    const QByteArray caption = window->windowTitle().toUtf8();
    const QRect inside = window->geometry();
    tellPlace(caption.constData(), inside.x(), inside.y(), inside.width(), inside.height(), shown);
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // Controls without a name are left out, as are those that belong to another window nested
        // inside this one.
        if (control->objectName().isEmpty() || control->window() != window)
            continue;
        // mapTo gives the control's origin within the window, and adding the window's origin puts
        // it on the canvas: a control at (10,20) in a window at (100,50) is told as (110,70).
        const QRect r(control->mapTo(window, QPoint(0, 0)) + inside.topLeft(), control->size());
        tellControl(caption.constData(), control->objectName().toUtf8().constData(), r.x(), r.y(), r.width(),
                    r.height());
    }
}

} // namespace

bool WindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize ||
        type == QEvent::WindowTitleChange) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow())
            tell(widget, widget->isVisible() && type != QEvent::Hide);
    }
    // Events are never consumed; the window handles them as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace mirubena
