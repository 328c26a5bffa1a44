/*
 * Derives the eaten area, whole leaf area and eaten percentage from green, eaten and red counts of
 * one kind. eatenColumns runs eatenShare on the corrected areas and writes the three result cells,
 * all empty when no share comes out.
 */
#include "core/measurement/EatenShare.h"

#include "core/measurement/ResultQuality.h"

#include <cmath>

namespace mirubena {

std::optional<EatenShare> eatenShare(double green, double eaten, double red, double referenceValue)
{
    // The negated comparisons also refuse NaN, and a red count of zero is refused so the scale
    // never divides by zero.
    if (!(eaten > 0) || !(red > 0) || !(green >= 0))
        return std::nullopt;
    const double scale = referenceValue / red;
    // Green 300, eaten 100, red 200, value 10: the scale is 0.05, eaten 5, whole 20, percent 25.
    const EatenShare share{eaten * scale, (green + eaten) * scale, eaten / (green + eaten) * 100};
    if (!std::isfinite(share.eatenArea) || !std::isfinite(share.wholeArea) || !std::isfinite(share.percent))
        return std::nullopt;
    return share;
}

std::optional<EatenShare> eatenShare(const CorrectedAreas &corrected, double referenceValue)
{
    return eatenShare(corrected.green, corrected.eaten, corrected.red, referenceValue);
}

QString eatenPercentText(double percent, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(percent, 'f', 1);
}

EatenColumns eatenColumns(const CorrectedAreas &corrected, double referenceValue, const QLocale &locale)
{
    const auto share = eatenShare(corrected, referenceValue);
    if (!share)
        return {};
    return {correctedAreaText(share->eatenArea, locale), correctedAreaText(share->wholeArea, locale),
            eatenPercentText(share->percent, locale)};
}

} // namespace mirubena
