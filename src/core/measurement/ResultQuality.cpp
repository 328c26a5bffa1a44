/*
 * Supplies the corrected area's display name and text, and measures how far the grid area lies
 * from the corrected one.
 */
#include "core/measurement/ResultQuality.h"

#include "core/measurement/AreaCalculation.h"

#include <cmath>

namespace mirubena {

QString correctedAreaName()
{
    return QStringLiteral("線のまん中をふちにした面積");
}

QString correctedAreaText(double area, const QLocale &locale)
{
    return formatArea(area, locale);
}

std::optional<double> differencePercent(double specimenPoints, double referencePoints, double referenceValue,
                                        const CorrectedAreas &corrected)
{
    const auto area = correctedSpecimenArea(corrected, referenceValue);
    const double gridArea = specimenPoints / referencePoints * referenceValue;
    // A zero reference count makes the grid area infinite or NaN, and a missing or non-positive
    // corrected area cannot be divided by, so no percent is given.
    if (!area || !(*area > 0) || !std::isfinite(gridArea))
        return std::nullopt;
    // For example, a grid area of 10.5 against a corrected 10.0 gives 5 percent.
    const double percent = std::abs(gridArea - *area) / *area * 100;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

} // namespace mirubena
