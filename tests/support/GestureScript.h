#pragma once

#include "core/measurement/Tracer.h"

#include <QHash>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

// Mouse gestures written as words, for the tests of the tracer and of what
// it leaves in the undo history.
namespace GestureScript {

inline const QHash<QString, Qt::MouseButtons> buttonWords{
    {"left", Qt::LeftButton},     {"right", Qt::RightButton},
    {"middle", Qt::MiddleButton}, {"left+right", Qt::LeftButton | Qt::RightButton},
    {"none", Qt::NoButton},
};

inline const QHash<QString, Qt::KeyboardModifiers> modifierWords{
    {"none", Qt::NoModifier},
    {"shift", Qt::ShiftModifier},
    {"ctrl", Qt::ControlModifier},
    {"shift+ctrl", Qt::ShiftModifier | Qt::ControlModifier},
    {"shift+alt", Qt::ShiftModifier | Qt::AltModifier},
};

// One mouse event in words: "view press left 1 1", "view move left+right 4 2",
// "view release right 6 1", "canvas press shift 3 2" (a canvas press names
// its modifiers; its button does not matter), "canvas move left 4 1",
// "canvas release". Returns the rectangle the tracer reports as changed.
inline QRect perform(mirubena::Tracer &tracer, const QString &step)
{
    const QStringList w = step.split(u' ');
    const QPointF at = w.size() >= 5 ? QPointF(w[3].toDouble(), w[4].toDouble()) : QPointF();
    const auto button = [&] { return Qt::MouseButton(buttonWords.value(w[2]).toInt()); };
    if (w[0] == u"view" && w[1] == u"press")
        return tracer.loadViewPressed(at, button());
    if (w[0] == u"view" && w[1] == u"move")
        return tracer.loadViewMoved(at, buttonWords.value(w[2]));
    if (w[0] == u"view" && w[1] == u"release")
        return tracer.loadViewReleased(at, button());
    if (w[0] == u"canvas" && w[1] == u"press")
        return tracer.canvasPressed(at, modifierWords.value(w[2]));
    if (w[0] == u"canvas" && w[1] == u"move")
        return tracer.canvasMoved(at, buttonWords.value(w[2]));
    if (w[0] == u"canvas" && w[1] == u"release") {
        tracer.canvasReleased();
        return {};
    }
    qFatal("unknown step %s", qPrintable(step));
}

// A gesture's events separated by "; "; the union of what they changed.
inline QRect gesture(mirubena::Tracer &tracer, const QString &events)
{
    QRect changed;
    for (const QString &event : events.split(QStringLiteral("; ")))
        changed |= perform(tracer, event);
    return changed;
}

} // namespace GestureScript
