#include "core/results/SpreadsheetText.h"

#include "core/measurement/MeasurementRecord.h"
#include "core/measurement/ResultQuality.h"

#include <QRegularExpression>

namespace mirubena {

namespace {

// A spreadsheet takes a cell that starts with = + - or @ for a formula (a
// picture named =1+2.jpg shows #NAME?, a crafted name could run one), and
// one that starts with a tab or a carriage return the same way once they
// are skipped. Such a cell gets a leading apostrophe, the mark spreadsheets
// know for "this is text"; a cell that is a plain number, a negative one
// included, stays a number.
QString asSpreadsheetText(const QString &cell)
{
    static const QRegularExpression plainNumber(QRegularExpression::anchoredPattern(
        QStringLiteral("[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?")));
    static const QRegularExpression formulaStart(QStringLiteral("^[=+\\-@\t\r]"));
    if (!cell.contains(formulaStart) || cell.contains(plainNumber))
        return cell;
    return u'\'' + cell;
}

// Where the corrected area's column goes: right after the record's area.
constexpr int CorrectedAreaColumn = 3;

QList<QStringList> tableRows(const QStringList &lines, const QStringList &correctedAreas,
                             const KnownMarks &marks, const EatenColumnsList &eaten)
{
    QList<QStringList> rows{spreadsheetHeaders()};
    rows.reserve(lines.size() + 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList cells = recordColumns(lines[i], marks.value(i));
        const EatenColumns eatenCells = eaten.value(i);
        cells.insert(CorrectedAreaColumn, correctedAreas.value(i));
        cells.insert(CorrectedAreaColumn + 1, eatenCells.eatenArea);
        cells.insert(CorrectedAreaColumn + 2, eatenCells.wholeArea);
        cells.insert(CorrectedAreaColumn + 3, eatenCells.percent);
        for (QString &cell : cells)
            cell = asSpreadsheetText(cell);
        rows.append(cells);
    }
    return rows;
}

QString csvField(const QString &field)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!field.contains(needsQuotes))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QStringList recordColumnHeaders()
{
    return {QStringLiteral("記号"), QStringLiteral("画像ファイル"), QStringLiteral("面積 (ｃｍ2)"),
            QStringLiteral("点の数"), QStringLiteral("日時")};
}

QStringList spreadsheetHeaders()
{
    QStringList headers = recordColumnHeaders();
    headers.insert(CorrectedAreaColumn, correctedAreaName() + QStringLiteral(" (ｃｍ2)"));
    headers.insert(CorrectedAreaColumn + 1, QStringLiteral("食べられた面積 (ｃｍ2)"));
    headers.insert(CorrectedAreaColumn + 2, QStringLiteral("葉全体の面積 (ｃｍ2)"));
    headers.insert(CorrectedAreaColumn + 3, QStringLiteral("食べられた割合 (%)"));
    return headers;
}

QStringList recordColumns(const QString &line, const std::optional<QString> &knownMark)
{
    const std::optional<MeasurementFields> fields =
        knownMark ? parseMeasurementRecord(line, *knownMark) : parseMeasurementRecord(line);
    if (!fields)
        return {line, QString(), QString(), QString(), QString()};
    return {fields->mark, fields->fileName, fields->areaText, fields->specimenCount, fields->clockText};
}

QString tabSeparatedTable(const QStringList &lines, const QStringList &correctedAreas,
                          const KnownMarks &marks, const EatenColumnsList &eaten)
{
    static const QRegularExpression breaksCells(QStringLiteral("[\t\r\n]"));
    QString text;
    for (QStringList row : tableRows(lines, correctedAreas, marks, eaten)) {
        for (QString &field : row)
            field.replace(breaksCells, QStringLiteral(" "));
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

QByteArray csvTable(const QStringList &lines, const QStringList &correctedAreas, const KnownMarks &marks,
                    const EatenColumnsList &eaten)
{
    QString text;
    for (const QStringList &row : tableRows(lines, correctedAreas, marks, eaten)) {
        QStringList fields;
        for (const QString &field : row)
            fields.append(csvField(field));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace mirubena
