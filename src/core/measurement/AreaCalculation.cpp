#include "core/measurement/AreaCalculation.h"

#include "core/measurement/FieldText.h"

#include <cmath>

namespace mirubena {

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
    }
    return {};
}

std::variant<QString, AreaProblem> calculateArea(const QString &specimenCount, const QString &referenceCount,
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
    if (!value)
        return AreaProblem::ReferenceValueNotNumber;
    if (*reference == 0.0)
        return AreaProblem::ReferenceCountZero;
    const double area = *specimen / *reference * *value;
    if (!std::isfinite(area))
        return AreaProblem::ResultOutOfRange;
    return formatArea(area, locale);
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
