#include "core/measurement/AreaCalculation.h"

#include "core/measurement/FieldText.h"

#include <cmath>

namespace mirubena {

namespace {

// A count of grid points: whole and not negative ("-0" is zero).
bool isCount(double value)
{
    return value >= 0.0 && std::trunc(value) == value;
}

} // namespace

QString areaProblemMessage(AreaProblem problem)
{
    switch (problem) {
    case AreaProblem::NoSpecimenCount:
        return QStringLiteral("葉の指定がされていないか、未処理です");
    case AreaProblem::NoReferenceCount:
        return QStringLiteral("基準図形の指定がされていないか、未処理です");
    case AreaProblem::SpecimenCountNotNumber:
        return QStringLiteral("葉の部分の点の数が数字ではありません。処理開始で数え直して下さい");
    case AreaProblem::ReferenceCountNotNumber:
        return QStringLiteral("基準部分の点の数が数字ではありません。処理開始で数え直して下さい");
    case AreaProblem::ReferenceValueNotNumber:
        return QStringLiteral("基準値が数字ではありません。基準値入力で基準図形の面積を入力して下さい");
    case AreaProblem::ReferenceCountZero:
        return QStringLiteral("基準部分の点の数が０です。基準図形を赤色にしてから数え直して下さい");
    case AreaProblem::ResultOutOfRange:
        return QStringLiteral("面積が大きすぎて計算できません。基準値を確かめて下さい");
    case AreaProblem::SpecimenCountNotWhole:
        return QStringLiteral("葉の部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
    case AreaProblem::ReferenceCountNotWhole:
        return QStringLiteral("基準部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
    case AreaProblem::ReferenceValueNotPositive:
        return QStringLiteral(
            "基準値は０より大きい数でなければなりません。基準値入力で基準図形の面積を入力して下さい");
    case AreaProblem::ReferenceValueTooSmall:
        return QStringLiteral("基準値が小さすぎます。基準値入力で基準図形の面積を入力して下さい");
    }
    return {};
}

std::variant<CalculatedArea, AreaProblem> calculateArea(const QString &specimenCount, const QString &referenceCount,
                                                 const QString &referenceValue, const QLocale &locale)
{
    if (specimenCount.isEmpty())
        return AreaProblem::NoSpecimenCount;
    if (referenceCount.isEmpty())
        return AreaProblem::NoReferenceCount;
    const auto specimen = FieldText::strict(specimenCount, locale);
    if (!specimen)
        return AreaProblem::SpecimenCountNotNumber;
    const auto reference = FieldText::strict(referenceCount, locale);
    if (!reference)
        return AreaProblem::ReferenceCountNotNumber;
    const auto value = FieldText::strict(referenceValue, locale);
    if (!value) {
        // 1e-400 or 1e400 is a number all the same, only one no double holds.
        const auto beyond = FieldText::outOfRange(referenceValue, locale);
        if (!beyond)
            return AreaProblem::ReferenceValueNotNumber;
        if (beyond->negative)
            return AreaProblem::ReferenceValueNotPositive;
        return beyond->tooSmall ? AreaProblem::ReferenceValueTooSmall : AreaProblem::ResultOutOfRange;
    }
    if (!isCount(*specimen))
        return AreaProblem::SpecimenCountNotWhole;
    if (!isCount(*reference))
        return AreaProblem::ReferenceCountNotWhole;
    if (!(*value > 0.0))
        return AreaProblem::ReferenceValueNotPositive;
    // Subnormal values are refused too: no true area is that small, and they
    // only ever come from typing mistakes like 1e-320.
    if (!std::isnormal(*value))
        return AreaProblem::ReferenceValueTooSmall;
    if (*reference == 0.0)
        return AreaProblem::ReferenceCountZero;
    const double area = *specimen / *reference * *value;
    const QString text = std::isfinite(area) ? formatArea(area, locale) : QString();
    // Judge the rounded text, so 9999999.96 (shown as 10000000.0) is refused.
    if (text.isEmpty() || QString::number(area, 'f', 1).toDouble() > LargestArea)
        return AreaProblem::ResultOutOfRange;
    return CalculatedArea{text, *specimen, *reference, *value};
}

QString formatArea(double area, const QLocale &locale)
{
    // QString::number(.., 'f', 1) rounds the exact binary value and sends
    // exact ties away from zero; the locale only supplies the separators.
    QString text = QString::number(area, 'f', 1);
    if (text == u"-0.0")
        text = QStringLiteral("0.0");
    const qsizetype dot = text.indexOf(u'.');
    return text.left(dot) + locale.decimalPoint() + text.mid(dot + 1);
}

} // namespace mirubena
