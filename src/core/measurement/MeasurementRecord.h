#pragma once

#include <QString>

#include <optional>

namespace mirubena {

// The marks a count leaves in front of its record: a normal count or a turbo count.
inline constexpr char16_t NormalCountMark[] = u"☆";
inline constexpr char16_t TurboCountMark[] = u"★";

// The pieces of one record line, as the main window's fields stand.
struct MeasurementFields
{
    QString mark;          // the count's mark, ☆ or ★ (or whatever the field held)
    QString fileName;      // the picture's name without its folder
    QString areaText;      // the result as shown
    QString specimenCount; // the specimen's points
    QString clockText;     // the clock at the moment of calculation

    bool operator==(const MeasurementFields &) const = default;
};

// One line of the results list: mark, picture name, area, specimen count and
// clock text with the fixed words between them. Line breaks and other control
// characters become blanks, so it stays one line.
QString measurementRecord(const MeasurementFields &fields);
QString measurementRecord(const QString &mark, const QString &fileName, const QString &areaText,
                          const QString &specimenCount, const QString &clockText);

// Reads a line back into its pieces; nothing when the line does not have a
// record's shape (a line loaded from a file may not). The picture's name may
// hold blanks and even the fixed words, so it runs up to the last place where
// the rest of the line still reads as a record.
// The file's format cannot tell a mark from a picture's name that starts with
// ☆ or ★: such a character at the start is taken for the mark.
std::optional<MeasurementFields> parseMeasurementRecord(const QString &line);
// The same for a record made in this run, whose mark is known: only what
// follows the mark is read.
std::optional<MeasurementFields> parseMeasurementRecord(const QString &line, const QString &knownMark);

} // namespace mirubena
