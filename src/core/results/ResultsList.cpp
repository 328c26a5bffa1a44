/*
 * Holds the record lines as a flat Qt list model, and every insertion goes through appendRows so
 * views are told of it. A row made in this run also has its number added to m_unsaved. When it
 * carries a corrected area or a mark it also gets an entry in m_made, which correctedArea,
 * eatenColumns and knownMark read. Loaded rows get neither.
 */
#include "core/results/ResultsList.h"

namespace mirubena {

int ResultsList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultsList::data(const QModelIndex &index, int role) const
{
    // Rows outside the list give an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // The tooltip gets the same cut text as the display.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString &row = m_rows.at(index.row());
        if (row.size() <= ShownCharacters)
            return row;
        // For example, a 500-character row shows its first 300 characters and an ellipsis.
        return row.left(ShownCharacters) + QChar(0x2026); // …
    }
    return {};
}

void ResultsList::append(const MeasurementFields &fields, const QString &correctedArea,
                         const EatenColumns &eaten)
{
    appendMade(measurementRecord(fields), Made{correctedArea, fields.mark, eaten});
}

void ResultsList::append(const QString &row, const QString &correctedArea)
{
    appendMade(row, Made{correctedArea, std::nullopt, {}});
}

void ResultsList::appendMade(const QString &row, Made made)
{
    appendRows(QStringList{row});
    // The row just appended is the last one; its number is kept so that unsavedRows can find it
    // again.
    const int last = int(m_rows.size()) - 1;
    m_unsaved.append(last);
    // A row with neither a corrected area nor a mark needs no entry, because value() then returns
    // the same empty Made.
    if (!made.correctedArea.isEmpty() || made.mark)
        m_made.insert(last, std::move(made));
}

std::optional<QString> ResultsList::knownMark(int row) const
{
    const auto made = m_made.constFind(row);
    // A row added by text, without fields, has a Made whose mark is nullopt, so it also gives
    // none.
    return made == m_made.constEnd() ? std::nullopt : made->mark;
}

QStringList ResultsList::unsavedRows() const
{
    QStringList rows;
    rows.reserve(m_unsaved.size());
    for (int row : m_unsaved)
        rows.append(m_rows.at(row));
    return rows;
}

void ResultsList::appendLoaded(QStringList rows)
{
    appendRows(std::move(rows));
}

void ResultsList::appendRows(QStringList rows)
{
    if (rows.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // Moving into an empty list avoids copying it; the begin and end calls around this frame the
    // change for views.
    if (m_rows.isEmpty())
        m_rows = std::move(rows); // a big load is not copied
    else
        m_rows += rows;
    endInsertRows();
}

} // namespace mirubena
