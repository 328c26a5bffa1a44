#include "core/measurement/MeasurementRecord.h"

#include <QRegularExpression>

namespace mirubena {

namespace {

// The fixed words between the pieces: built into the line and read back out
// of it from these alone.
const QString AfterName = QStringLiteral(" ");
const QString AfterArea = QStringLiteral("ｃｍ2 （ 点の数･･");
const QString AfterCount = QStringLiteral("個 ）  ");

// A record is one line of the data file: a line break or other control
// character in a field or a picture's name would split it or hide in it.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

QString measurementRecord(const MeasurementFields &fields)
{
    return oneLine(fields.mark + fields.fileName + AfterName + fields.areaText + AfterArea +
                   fields.specimenCount + AfterCount + fields.clockText);
}

QString measurementRecord(const QString &mark, const QString &fileName, const QString &areaText,
                          const QString &specimenCount, const QString &clockText)
{
    return measurementRecord(MeasurementFields{mark, fileName, areaText, specimenCount, clockText});
}

namespace {

// The record's shape after its mark: the name is greedy, so it runs to the
// last blank before an area without blanks; the count and the clock text
// take whatever lies between the fixed words.
QString afterMarkPattern()
{
    return QStringLiteral("(.*)") + QRegularExpression::escape(AfterName) + QStringLiteral("([^ ]*)") +
           QRegularExpression::escape(AfterArea) + QStringLiteral("(.*)") +
           QRegularExpression::escape(AfterCount) + QStringLiteral("(.*)$");
}

std::optional<MeasurementFields> fieldsOf(const QRegularExpressionMatch &match, const QString &mark,
                                          int first)
{
    if (!match.hasMatch())
        return std::nullopt;
    return MeasurementFields{mark, match.captured(first), match.captured(first + 1),
                             match.captured(first + 2), match.captured(first + 3)};
}

} // namespace

std::optional<MeasurementFields> parseMeasurementRecord(const QString &line)
{
    // A line read from a file cannot tell a mark from a name that starts
    // with ☆ or ★: the first such character is taken for the mark.
    static const QRegularExpression record(
        u'^' + QStringLiteral("([%1%2]?)").arg(QStringView(NormalCountMark), QStringView(TurboCountMark)) +
            afterMarkPattern(),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = record.match(line);
    return fieldsOf(match, match.captured(1), 2);
}

std::optional<MeasurementFields> parseMeasurementRecord(const QString &line, const QString &knownMark)
{
    static const QRegularExpression afterMark(u'^' + afterMarkPattern(),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QString mark = oneLine(knownMark);
    if (!line.startsWith(mark))
        return std::nullopt;
    return fieldsOf(afterMark.match(line.mid(mark.size())), mark, 1);
}

} // namespace mirubena
