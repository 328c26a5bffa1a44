#pragma once

#include <QLocale>
#include <QString>

#include <variant>

namespace mirubena {

// Why a calculation gave no area. The first two are the checks the panel has
// always made; the rest keep a text that is not a number, or a zero reference
// count, from ever reaching the division.
enum class AreaProblem {
    NoSpecimenCount,
    NoReferenceCount,
    SpecimenCountNotNumber,
    ReferenceCountNotNumber,
    ReferenceValueNotNumber,
    ReferenceCountZero,
    ResultOutOfRange,
};

// The message box text for each problem.
QString areaProblemMessage(AreaProblem problem);

// area = specimen / reference * value, dividing first, formatted "###0.0".
std::variant<QString, AreaProblem> calculateArea(const QString &specimenCount, const QString &referenceCount,
                                                 const QString &referenceValue, const QLocale &locale);

// "###0.0": at least one digit before the separator, none grouped, exactly one
// after. The tenth is rounded from the exact binary value; a value exactly
// half-way between two tenths (0.25, 1.75) goes away from zero.
QString formatArea(double area, const QLocale &locale);

} // namespace mirubena
