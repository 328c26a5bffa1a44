/*
 * Builds the results list as a table, a header row and then one row per line via recordColumns. It
 * writes that table as tab-separated text or as CSV bytes.
 */
#include "core/results/ResultsTable.h"

#include "core/results/RecordFields.h"

#include <QRegularExpression>

namespace mirubena {

namespace {

QList<QStringList> tableRows(const QStringList &lines)
{
    QList<QStringList> rows{recordColumnHeaders()};
    for (const QString &line : lines)
        rows.append(recordColumns(line));
    return rows;
}

QString csvField(const QString &field)
{
    // Only fields with a comma, a double quote or a line break are quoted, and quotes inside are
    // doubled: a"b becomes "a""b".
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!field.contains(needsQuotes))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString tabSeparatedTable(const QStringList &lines)
{
    static const QRegularExpression breaksCells(QStringLiteral("[\t\r\n]"));
    QString text;
    for (QStringList row : tableRows(lines)) {
        for (QString &field : row)
            field.replace(breaksCells, QStringLiteral(" "));
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

QByteArray csvTable(const QStringList &lines)
{
    QString text;
    for (const QStringList &row : tableRows(lines)) {
        QStringList fields;
        for (const QString &field : row)
            fields.append(csvField(field));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // EF BB BF is UTF-8's byte-order mark, placed before the encoded text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace mirubena
