/*
 * Gives the five column headers and splits a record line into those columns with
 * parseMeasurementRecord, keeping a line that does not parse whole in the first column.
 */
#include "core/results/RecordFields.h"

#include "core/measurement/MeasurementRecord.h"

namespace mirubena {

QStringList recordColumnHeaders()
{
    return {QStringLiteral("記号"), QStringLiteral("画像ファイル"), QStringLiteral("面積 (cm2)"),
            QStringLiteral("点の数"), QStringLiteral("日時")};
}

QStringList recordColumns(const QString &line)
{
    const std::optional<MeasurementFields> fields = parseMeasurementRecord(line);
    // Five cells either way, so every row lines up with the headers.
    if (!fields)
        return {line, QString(), QString(), QString(), QString()};
    return {fields->mark, fields->fileName, fields->areaText, fields->specimenCount, fields->clockText};
}

} // namespace mirubena
