#pragma once

#include "core/measurement/OutlineCorrection.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace mirubena {

// Every text a pupil reads in a balloon or a question of the program, in one
// place: the words are checked together (one spelling of the unit, "ｃｍ2",
// every sentence ended by "。", lines broken between phrases). They are
// written as sentences; the balloon or the question lays them out in lines
// by breakBetweenPhrases, at their punctuation and blanks.
namespace HintTexts {

// A fill ran to the canvas's edge: most often it leaked through a gap.
QString leak();

// After an undo or redo, the colours the count saw have changed.
QString countIsOld();

// 計算を実施 while the count is old: no result, and where to get a new count.
QString calculationNeedsNewCount();

// After a count whose reference has too few points.
QString smallReference();

// The figures the result's explanation is made of.
struct ResultFigures
{
    QString shownArea;         // the result box's text
    double specimenPoints = 0; // the counts and the value it came from
    double referencePoints = 0;
    double referenceValue = 0;
    CorrectedAreas corrected;        // the canvas's areas, outlines shared half each
    double tracingSpreadPercent = 0; // how much careful tracing still moves the area
    double eatenPoints = 0;          // the count's points on the eaten parts
};

// The result box's explanation: which figure a pupil writes down (the area
// with the outlines shared half to each side, to a tenth like the box), how
// much tracing moves it, then the two areas, their difference and where it
// comes from. A reference too small leads it, in plain words. Without red or
// green on the canvas it says why there is nothing to compare. A leaf with
// eaten parts adds the eaten area, the whole leaf and the eaten share, from
// the corrected areas and, beside them, from the grid counts.
QString resultExplanation(const ResultFigures &figures, const QLocale &locale);

// The balloon beside the result when the grid area and the corrected one
// differ by more than NotableDifferencePercent; none otherwise.
std::optional<QString> differenceHint(double specimenPoints, double referencePoints, double referenceValue,
                                      const CorrectedAreas &corrected, const QLocale &locale);

// After a calculation of a leaf with eaten parts: its eaten share, once.
QString eatenShare(double percent, const QLocale &locale);

// The trace width was raised above 1.
QString wideLine();

// A save added rows lines to the data file.
QString saved(int rows);

// Leaving with records not saved yet.
QString leaveUnsaved(int records);

// データ保存 with rows already in the data file.
QString saveAgain(int rows);

// No default printer: a PDF instead?
QString pdfInstead();

} // namespace HintTexts

} // namespace mirubena
