#pragma once

#include <QLocale>
#include <QString>

#include <variant>

namespace mirubena {

// The reference value the panel starts with: the area, in cm², of the
// reference figure pupils are told to use.
inline QString defaultReferenceValue()
{
    return QStringLiteral("10");
}

// Why a calculation gave no area. The first two are the checks the panel has
// always made; the rest keep a text that is not a number, a count that no
// grid can give, a reference value that is no area, or a zero reference count
// from ever reaching the division, and an area the result format cannot hold
// from ever being recorded.
enum class AreaProblem {
    NoSpecimenCount,
    NoReferenceCount,
    SpecimenCountNotNumber,
    ReferenceCountNotNumber,
    ReferenceValueNotNumber,
    ReferenceCountZero,
    ResultOutOfRange,
    SpecimenCountNotWhole,
    ReferenceCountNotWhole,
    ReferenceValueNotPositive,
    ReferenceValueTooSmall,
};

// The message box text for each problem.
QString areaProblemMessage(AreaProblem problem);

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
// LargestArea.
std::variant<CalculatedArea, AreaProblem> calculateArea(const QString &specimenCount, const QString &referenceCount,
                                                 const QString &referenceValue, const QLocale &locale);

// "###0.0": at least one digit before the separator, none grouped, exactly one
// after. The tenth is rounded from the exact binary value; a value exactly
// half-way between two tenths (0.25, 1.75) goes away from zero.
QString formatArea(double area, const QLocale &locale);

} // namespace mirubena
