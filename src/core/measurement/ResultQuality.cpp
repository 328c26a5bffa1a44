#include "core/measurement/ResultQuality.h"

#include <cmath>

namespace mirubena {

QString smallReferenceHint()
{
    return QStringLiteral("基準の図形が小さいので、結果はあまり正確ではありません。"
                          "もっと大きな基準図形を使うと精度が上がります。");
}

QString resultQualityTip(const QString &shownArea, double specimenPoints, double referencePoints,
                         double referenceValue, const PointCounts &pixels, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList lines{QStringLiteral("点の数から求めた面積: %1 cm²").arg(shownArea)};

    const double gridArea = specimenPoints / referencePoints * referenceValue;
    const double pixelArea = double(pixels.green) / double(pixels.red) * referenceValue;
    if (pixels.green > 0 && pixels.red > 0 && std::isfinite(pixelArea) && std::isfinite(gridArea) &&
        pixelArea != 0) {
        const double difference = std::abs(gridArea - pixelArea) / std::abs(pixelArea) * 100;
        lines
            << QStringLiteral("画面のすべての点から求めた面積: %1 cm²").arg(plain.toString(pixelArea, 'f', 2))
            << QStringLiteral("ちがい: %1 %（点をとびとびに数えたために出る差です）")
                   .arg(plain.toString(difference, 'f', 1));
    } else {
        lines << QStringLiteral("画面に緑と赤の部分がそろっていないので、すべての点ではくらべられません。");
    }
    if (referenceTooSmall(referencePoints))
        lines << smallReferenceHint();
    return lines.join(u'\n');
}

} // namespace mirubena
