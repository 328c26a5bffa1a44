#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

namespace mirubena {

// The measurement records of this session, in the order they were made or
// loaded. It only grows; the results window that owns it is what discards it.
// It keeps which records were made in this run since the last successful
// save: those are what leaving would lose, and all that a save on leaving
// needs to write. Beside each record made in this run it keeps the area with
// the outlines shared half to each side, which the record line has no room
// for; rows loaded from the data file have none.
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
    // correctedArea is the text of its corrected area in cm², "" for none.
    void append(const QString &row, const QString &correctedArea = QString());
    // Rows read from the data file: they are already saved.
    void appendLoaded(QStringList rows);

    // The corrected area kept beside a row (0-based), "" for a loaded row.
    QString correctedArea(int row) const { return m_correctedAreas.value(row); }

    int unsavedCount() const { return int(m_unsaved.size()); }
    // The unsaved records, in list order, and their rows (0-based).
    QStringList unsavedRows() const;
    const QList<int> &unsavedRowNumbers() const { return m_unsaved; }
    void markSaved() { m_unsaved.clear(); }

private:
    void appendRows(QStringList rows);

    QStringList m_rows;
    QList<int> m_unsaved;                 // rows, ascending
    QHash<int, QString> m_correctedAreas; // by row; only the few calculated, so a big load costs nothing
};

} // namespace mirubena
