#pragma once

#include "core/measurement/PointCount.h"

#include <QLocale>
#include <QString>

namespace mirubena {

// Fewer grid points than this on the reference figure make its count too
// coarse for a result worth trusting to a tenth.
constexpr long long SmallReferencePoints = 100;

// A reference count that was made (not zero) but is too small.
inline bool referenceTooSmall(double referencePoints)
{
    return referencePoints > 0 && referencePoints < SmallReferencePoints;
}

// What a pupil reads when the reference is too small.
QString smallReferenceHint();

// The result box's tooltip after a calculation: the area from the grid points
// (shownArea, as the box shows it), the area from every pixel of the same
// regions (green pixels / red pixels * referenceValue, two decimals) and how
// far the two differ in percent of the pixel area, which is what the grid's
// sampling alone accounts for. The small-reference hint follows when the
// reference count is too small.
QString resultQualityTip(const QString &shownArea, double specimenPoints, double referencePoints,
                         double referenceValue, const PointCounts &pixels, const QLocale &locale);

} // namespace mirubena
