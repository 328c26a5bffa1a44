/*
 * Turns the three field texts of a measurement into an area or a failure carrying its own message.
 * calculateArea parses each text with FieldText::strict. It checks emptiness, parsing, counts and
 * value in a fixed order, so the first problem found picks the message. Only then does it divide
 * and format with formatArea. A value strict refuses goes through FieldText::outOfRange, which
 * tells a number too far from zero for a double from a text that is no number.
 */
#include "core/measurement/AreaCalculation.h"

#include "core/measurement/FieldText.h"

#include <cmath>

namespace mirubena {

namespace {

// A count of grid points: whole and not negative ("-0" is zero).
bool isCount(double value)
{
    // Negative values fail the first test; trunc leaves 3.0 unchanged but turns 2.5 into 2.0, so
    // any fraction fails the second.
    return value >= 0.0 && std::trunc(value) == value;
}

enum class Problem {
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

QString message(Problem problem)
{
    switch (problem) {
    case Problem::NoSpecimenCount:
        return QStringLiteral("葉の指定がされていないか、未処理です");
    case Problem::NoReferenceCount:
        return QStringLiteral("基準図形の指定がされていないか、未処理です");
    case Problem::SpecimenCountNotNumber:
        return QStringLiteral("葉の部分の点の数が数字ではありません。処理開始で数え直して下さい");
    case Problem::ReferenceCountNotNumber:
        return QStringLiteral("基準部分の点の数が数字ではありません。処理開始で数え直して下さい");
    case Problem::ReferenceValueNotNumber:
        return QStringLiteral("基準値が数字ではありません。基準値入力で基準図形の面積を入力して下さい");
    case Problem::ReferenceCountZero:
        return QStringLiteral("基準部分の点の数が０です。基準図形を赤色にしてから数え直して下さい");
    case Problem::ResultOutOfRange:
        return QStringLiteral("面積が大きすぎて計算できません。基準値を確かめて下さい");
    case Problem::SpecimenCountNotWhole:
        return QStringLiteral("葉の部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
    case Problem::ReferenceCountNotWhole:
        return QStringLiteral("基準部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
    case Problem::ReferenceValueNotPositive:
        return QStringLiteral(
            "基準値は０より大きい数でなければなりません。基準値入力で基準図形の面積を入力して下さい");
    case Problem::ReferenceValueTooSmall:
        return QStringLiteral("基準値が小さすぎます。基準値入力で基準図形の面積を入力して下さい");
    }
    // Reached only for a value outside the listed enumerators, and then gives an empty message.
    return {};
}

Failure failure(Problem problem)
{
    return Failure{message(problem)};
}

} // namespace

Outcome<CalculatedArea> calculateArea(const QString &specimenCount, const QString &referenceCount,
                                      const QString &referenceValue, const QLocale &locale)
{
    // Every text is parsed before any range check, so a value that is no number is reported even
    // when a count is also fractional.
    if (specimenCount.isEmpty())
        return failure(Problem::NoSpecimenCount);
    if (referenceCount.isEmpty())
        return failure(Problem::NoReferenceCount);
    const auto specimen = FieldText::strict(specimenCount, locale);
    if (!specimen)
        return failure(Problem::SpecimenCountNotNumber);
    const auto reference = FieldText::strict(referenceCount, locale);
    if (!reference)
        return failure(Problem::ReferenceCountNotNumber);
    const auto value = FieldText::strict(referenceValue, locale);
    if (!value) {
        // 1e-400 or 1e400 is a number all the same, only one no double holds.
        const auto beyond = FieldText::outOfRange(referenceValue, locale);
        if (!beyond)
            return failure(Problem::ReferenceValueNotNumber);
        if (beyond->negative)
            return failure(Problem::ReferenceValueNotPositive);
        // 1e400 is reported like an area out of range, 1e-400 as too small, and -1e400 or -1e-400
        // as not positive.
        return failure(beyond->tooSmall ? Problem::ReferenceValueTooSmall : Problem::ResultOutOfRange);
    }
    if (!isCount(*specimen))
        return failure(Problem::SpecimenCountNotWhole);
    if (!isCount(*reference))
        return failure(Problem::ReferenceCountNotWhole);
    if (!(*value > 0.0))
        return failure(Problem::ReferenceValueNotPositive);
    // Subnormal values are refused too: no true area is that small, and they
    // only ever come from typing mistakes like 1e-320.
    if (!std::isnormal(*value))
        return failure(Problem::ReferenceValueTooSmall);
    // Tested after the counts are known whole and the value positive, so a reference count of 0
    // never reaches the division.
    if (*reference == 0.0)
        return failure(Problem::ReferenceCountZero);
    // Dividing first keeps the intermediate small: 300 points over 150 with value 10 gives 2 * 10
    // = 20, written "20.0".
    const double area = *specimen / *reference * *value;
    // An area that overflowed to infinity is never formatted; its empty text is then refused as
    // out of range.
    const QString text = std::isfinite(area) ? formatArea(area, locale) : QString();
    // Judge the rounded text, so 9999999.96 (shown as 10000000.0) is refused.
    if (text.isEmpty() || QString::number(area, 'f', 1).toDouble() > LargestArea)
        return failure(Problem::ResultOutOfRange);
    return CalculatedArea{text, *specimen, *reference, *value};
}

QString formatArea(double area, const QLocale &locale)
{
    // QString::number(.., 'f', 1) rounds the exact binary value and sends
    // exact ties away from zero; the locale only supplies the separators.
    QString text = QString::number(area, 'f', 1);
    // A small negative value such as -0.04 rounds to "-0.0"; the sign is dropped so zero always
    // shows as "0.0".
    if (text == u"-0.0")
        text = QStringLiteral("0.0");
    // With 'f' a finite number always gets a '.', and only that character is swapped: 1234.5
    // becomes "1234,5" in a locale whose separator is a comma.
    const qsizetype dot = text.indexOf(u'.');
    return text.left(dot) + locale.decimalPoint() + text.mid(dot + 1);
}

} // namespace mirubena
