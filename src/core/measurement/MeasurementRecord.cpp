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

std::optional<MeasurementFields> parseMeasurementRecord(const QString &line)
{
    // The name is greedy, so it runs to the last blank before an area without
    // blanks; the count and the clock text take whatever lies between the
    // fixed words.
    static const QRegularExpression record(
        u'^' + QStringLiteral("([%1%2]?)").arg(QStringView(NormalCountMark), QStringView(TurboCountMark)) +
            QStringLiteral("(.*)") + QRegularExpression::escape(AfterName) + QStringLiteral("([^ ]*)") +
            QRegularExpression::escape(AfterArea) + QStringLiteral("(.*)") +
            QRegularExpression::escape(AfterCount) + QStringLiteral("(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = record.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return MeasurementFields{match.captured(1), match.captured(2), match.captured(3), match.captured(4),
                        match.captured(5)};
}

} // namespace mirubena
