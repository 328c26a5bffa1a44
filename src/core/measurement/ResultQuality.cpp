#include "core/measurement/ResultQuality.h"

#include <cmath>

namespace mirubena {

namespace {

// Numbers as the tooltip writes them: the locale's decimal separator, no grouping.
QLocale plainLocale(const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain;
}

} // namespace

QString correctedAreaName()
{
    return QStringLiteral("線のまん中をふちにした面積");
}

QString correctedAreaText(double area, const QLocale &locale)
{
    return plainLocale(locale).toString(area, 'f', 2);
}

QString smallReferenceHint()
{
    return QStringLiteral("基準の図形が小さいので、\n"
                          "結果はあまり正確ではありません。\n"
                          "基準の図形を大きくすると、\n"
                          "もっと正確になります。");
}

QString resultQualityTip(const QString &shownArea, double specimenPoints, double referencePoints,
                         double referenceValue, const CorrectedAreas &corrected, const QLocale &locale)
{
    const QLocale plain = plainLocale(locale);
    const QString gridLine = QStringLiteral("点の数から求めた面積: %1 cm²").arg(shownArea);
    QStringList lines;
    const auto area = correctedSpecimenArea(corrected, referenceValue);
    const auto percent = differencePercent(specimenPoints, referencePoints, referenceValue, corrected);
    if (area && percent) {
        lines << QStringLiteral("%1: %2 cm²").arg(correctedAreaName(), correctedAreaText(*area, locale))
              << gridLine << QStringLiteral("ちがい: %1 %").arg(plain.toString(*percent, 'f', 1))
              << QStringLiteral("このちがいは、黒い線の上の点を数えないことと、")
              << QStringLiteral("点をとびとびに数えることから出ます。");
    } else {
        lines << gridLine << QStringLiteral("緑と赤の部分がそろっていないので、くらべられません。");
    }
    if (referenceTooSmall(referencePoints))
        lines << smallReferenceHint();
    return lines.join(u'\n');
}

std::optional<double> differencePercent(double specimenPoints, double referencePoints, double referenceValue,
                                        const CorrectedAreas &corrected)
{
    const auto area = correctedSpecimenArea(corrected, referenceValue);
    const double gridArea = specimenPoints / referencePoints * referenceValue;
    if (!area || !(*area > 0) || !std::isfinite(gridArea))
        return std::nullopt;
    const double percent = std::abs(gridArea - *area) / *area * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

std::optional<QString> differenceHint(double specimenPoints, double referencePoints, double referenceValue,
                                      const CorrectedAreas &corrected, const QLocale &locale)
{
    const auto percent = differencePercent(specimenPoints, referencePoints, referenceValue, corrected);
    if (!percent || !(*percent > NotableDifferencePercent))
        return std::nullopt;
    return QStringLiteral("点の数から求めた結果は、\n"
                          "%1と %2 % ちがいます。\n"
                          "「結果」の上にマウスを置くと、\n"
                          "くわしく見られます。")
        .arg(correctedAreaName(), plainLocale(locale).toString(*percent, 'f', 1));
}

QString wideLineHint()
{
    return QStringLiteral("線を太くすると、黒い線の上の点は数えないので、\n"
                          "点の数から求めた結果が変わります。\n"
                          "%1は、\n"
                          "線が太くても正しく出ます。\n"
                          "（「結果」の上にマウスを置くと出ます）")
        .arg(correctedAreaName());
}

} // namespace mirubena
