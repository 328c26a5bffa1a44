#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The measurement records of this session, in the order they were made or
// loaded. It only grows; the results window that owns it is what discards it.
class ResultsList : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &rows() const { return m_rows; }
    void append(const QString &row);
    void append(const QStringList &rows);

private:
    QStringList m_rows;
};
