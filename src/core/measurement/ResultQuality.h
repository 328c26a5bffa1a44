#pragma once

#include "core/measurement/OutlineCorrection.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace mirubena {

// Fewer grid points than this on the reference figure make its count too
// coarse for a result worth trusting to a tenth.
constexpr long long SmallReferencePoints = 100;

// A reference count that was made (not zero) but is too small.
inline bool referenceTooSmall(double referencePoints)
{
    return referencePoints > 0 && referencePoints < SmallReferencePoints;
}

// What a pupil reads when the reference is too small (two short lines).
QString smallReferenceHint();

// The name a pupil reads for the area with each outline shared half to each
// side, the same in the tooltip, the balloons and the spreadsheet's column.
QString correctedAreaName();

// The corrected area in cm² as the tooltip and the spreadsheet write it: two
// decimals, the locale's decimal separator, no grouping.
QString correctedAreaText(double area, const QLocale &locale);

// The result box's tooltip after a calculation, one short line at a time: the
// area with each outline shared half to each side (the figure to trust, two
// decimals), the area from the grid points (shownArea, as the box shows it),
// how far the two differ in percent of the corrected area, and where that
// difference comes from: the grid never counts the points on the black line,
// and it samples. Without red or green on the canvas only the grid area is
// given. The small-reference hint follows when the reference count is too
// small.
QString resultQualityTip(const QString &shownArea, double specimenPoints, double referencePoints,
                         double referenceValue, const CorrectedAreas &corrected, const QLocale &locale);

// A grid result further than this from the corrected area earns a balloon.
constexpr double NotableDifferencePercent = 2.0;

// How far the grid area (specimen / reference * value) lies from the
// corrected one, in percent of the corrected one; none when either is missing.
std::optional<double> differencePercent(double specimenPoints, double referencePoints, double referenceValue,
                                        const CorrectedAreas &corrected);

// The balloon beside the result when the grid area and the corrected one
// differ by more than NotableDifferencePercent; none otherwise.
std::optional<QString> differenceHint(double specimenPoints, double referencePoints, double referenceValue,
                                      const CorrectedAreas &corrected, const QLocale &locale);

// The balloon when the trace width is raised above 1: a thicker line changes
// the grid result, the corrected area allows for it.
QString wideLineHint();

} // namespace mirubena
