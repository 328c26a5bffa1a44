#pragma once

#include "core/Outcome.h"

#include <QLocale>
#include <QString>

namespace mirubena {

// The reference value the panel starts with: the area, in cm², of the
// reference figure pupils are told to use.
inline QString defaultReferenceValue()
{
    return QStringLiteral("10");
}

// The largest area "###0.0" writes in the result field's width.
inline constexpr double LargestArea = 9'999'999.9;

// A calculation that gave an area: the text for the result field and the
// three numbers it came from, so nothing after it reads the fields again.
struct CalculatedArea
{
    QString text;
    double specimenPoints;
    double referencePoints;
    double referenceValue;
};

// area = specimen / reference * value, dividing first, formatted "###0.0".
// Counts must be whole and not negative, the value a positive number no
// smaller than the smallest normal double, and the rounded area at most
// LargestArea. Beyond the checks the panel has always made (both counts
// there), a text that is not a number, a count no grid can give, a value
// that is no area and a zero reference count never reach the division, and
// an area the result's format cannot hold is never recorded: each fails with
// its own message.
Outcome<CalculatedArea> calculateArea(const QString &specimenCount, const QString &referenceCount,
                                      const QString &referenceValue, const QLocale &locale);

// "###0.0": at least one digit before the separator, none grouped, exactly one
// after. The tenth is rounded from the exact binary value; a value exactly
// half-way between two tenths (0.25, 1.75) goes away from zero.
QString formatArea(double area, const QLocale &locale);

} // namespace mirubena
