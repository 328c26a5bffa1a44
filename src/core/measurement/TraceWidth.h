#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace mirubena {

// What a click on the trace-width up-down control makes of Text1.
struct TraceWidthStep
{
    QString text; // the new Text1
    int width;    // the new canvas draw width
};

// Up: Text1 becomes its leading value plus one. Down: only while Text1 is a
// number above 1, it becomes its leading value minus one. Either way the draw
// width is the new text rounded to an integer.
//
// A click that would leave no usable width (Text1 not a number on a down
// click, a width below 1 or beyond 32767) gives nothing: the field and the
// width stay as they are.
std::optional<TraceWidthStep> traceWidthUp(const QString &text1, const QLocale &locale);
std::optional<TraceWidthStep> traceWidthDown(const QString &text1, const QLocale &locale);

} // namespace mirubena
