/*
 * Turns a click on the trace-width up-down control into a new Text1 and draw width; both
 * directions step the leading value by one and go through stepTo.
 */
#include "core/measurement/TraceWidth.h"

#include "core/measurement/FieldText.h"

#include <cmath>

namespace mirubena {

namespace {

std::optional<TraceWidthStep> stepTo(double value, const QLocale &locale)
{
    // A non-finite value, or text whose width is missing or below 1, gives no step, so the field
    // and the width stay as they are.
    if (!std::isfinite(value))
        return std::nullopt;
    const QString text = FieldText::decimalText(value, locale);
    const auto width = FieldText::to16Bit(text, locale);
    if (!width || *width < 1)
        return std::nullopt;
    return TraceWidthStep{text, *width};
}

} // namespace

std::optional<TraceWidthStep> traceWidthUp(const QString &text1, const QLocale &locale)
{
    return stepTo(FieldText::leadingValue(text1) + 1.0, locale);
}

std::optional<TraceWidthStep> traceWidthDown(const QString &text1, const QLocale &locale)
{
    const auto current = FieldText::strict(text1, locale);
    if (!current || *current <= 1.0)
        return std::nullopt;
    return stepTo(FieldText::leadingValue(text1) - 1.0, locale);
}

} // namespace mirubena
