#pragma once

#include "core/measurement/OutlineCorrection.h"
#include "core/results/EatenColumns.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace mirubena {

// How much of a leaf the insects took: the remaining leaf is green, its holes
// and bites (drawn in where the edge would have been) are the eaten colour.
// The whole leaf is green + eaten; the eaten share is eaten ÷ whole × 100 %.
struct EatenShare
{
    double eatenArea = 0; // cm²
    double wholeArea = 0; // cm²
    double percent = 0;
};

// From areas of one kind, pixels or grid points: green, eaten and red as the
// canvas has them, scaled by referenceValue ÷ red. None without eaten parts,
// without red, or when a figure is not a finite number.
std::optional<EatenShare> eatenShare(double green, double eaten, double red, double referenceValue);

// The same from the corrected areas (the outlines shared half to each side).
std::optional<EatenShare> eatenShare(const CorrectedAreas &corrected, double referenceValue);

// The share as the texts write it: one decimal, no grouping.
QString eatenPercentText(double percent, const QLocale &locale);

// The three cells the copy and the CSV carry: the areas to a tenth like the
// corrected area, the share to one decimal; all empty without eaten parts.
EatenColumns eatenColumns(const CorrectedAreas &corrected, double referenceValue, const QLocale &locale);

} // namespace mirubena
