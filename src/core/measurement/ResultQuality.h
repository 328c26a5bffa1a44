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

// The name a pupil reads for the area with each outline shared half to each
// side, the same in the tooltip, the balloons and the spreadsheet's column.
QString correctedAreaName();

// The corrected area in cm² as the explanation, the copy and the CSV write
// it: to a tenth, like the result box ("###0.0"); a second decimal would
// promise a precision that no hand tracing has.
QString correctedAreaText(double area, const QLocale &locale);

// A grid result further than this from the corrected area earns a balloon.
constexpr double NotableDifferencePercent = 2.0;

// How far the grid area (specimen / reference * value) lies from the
// corrected one, in percent of the corrected one; none when either is missing.
std::optional<double> differencePercent(double specimenPoints, double referencePoints, double referenceValue,
                                        const CorrectedAreas &corrected);

} // namespace mirubena
