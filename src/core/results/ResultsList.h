#pragma once

#include "core/measurement/MeasurementRecord.h"
#include "core/results/EatenColumns.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

#include <optional>

namespace mirubena {

// The measurement records of this session, in the order they were made or
// loaded. It only grows; whoever holds the run's records discards it whole.
// It keeps which records were made in this run since the last successful
// save: those are what leaving would lose, all that a save on leaving needs
// to write, and the only rows not in the data file yet. Beside each record
// made in this run it keeps what the record line has no room for: the area
// with the outlines shared half to each side, the eaten part of an eaten
// leaf (EatenColumns), and the count's mark, known
// here even when the picture's name starts with ☆ or ★ too. Rows loaded
// from the data file have neither.
class ResultsList : public QAbstractListModel
{
    Q_OBJECT

public:
    // A row is shown cut to this many characters (it stays whole in the list):
    // eliding a huge row on every repaint would freeze the window.
    static constexpr int ShownCharacters = 300;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &rows() const { return m_rows; }
    // A record calculated now: unsaved until the next successful save.
    // correctedArea is the text of its corrected area in cm², "" for none;
    // eaten its eaten parts' cells, empty for a leaf with none.
    void append(const MeasurementFields &fields, const QString &correctedArea = QString(),
                const EatenColumns &eaten = {});
    // The same for a row whose mark is not known (as one read from a file).
    void append(const QString &row, const QString &correctedArea = QString());
    // Rows read from the data file: they are already saved.
    void appendLoaded(QStringList rows);

    // The corrected area kept beside a row (0-based), "" for a loaded row.
    QString correctedArea(int row) const { return m_made.value(row).correctedArea; }
    // The eaten parts' cells kept beside a row, empty for none.
    EatenColumns eatenColumns(int row) const { return m_made.value(row).eaten; }
    // The count's mark of a row made in this run; none for a loaded row.
    std::optional<QString> knownMark(int row) const;

    int unsavedCount() const { return int(m_unsaved.size()); }
    // The rows already in the data file: loaded from it or saved to it.
    int savedCount() const { return rowCount() - unsavedCount(); }
    // The unsaved records, in list order, and their rows (0-based).
    QStringList unsavedRows() const;
    const QList<int> &unsavedRowNumbers() const { return m_unsaved; }
    void markSaved() { m_unsaved.clear(); }

private:
    // What the list knows of a row made in this run.
    struct Made
    {
        QString correctedArea;
        std::optional<QString> mark;
        EatenColumns eaten;
    };

    void appendMade(const QString &row, Made made);
    void appendRows(QStringList rows);

    QStringList m_rows;
    QList<int> m_unsaved;    // rows, ascending
    QHash<int, Made> m_made; // by row; only the few calculated, so a big load costs nothing
};

} // namespace mirubena
