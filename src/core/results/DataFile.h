#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data file "Zelk.dat" in the current folder: saving appends the list as
// CP932 lines, loading reads every line back. Nothing here ever truncates
// what was in the file before.
namespace DataFile {

inline constexpr const char *FileName = "Zelk.dat";

struct SaveOutcome
{
    bool ok = false;
    QString error;           // set when nothing was saved
    QList<int> replacedRows; // saved with "?" for characters CP932 has no code for
};

// Appends all lines in one write. On a failed write the file is cut back to
// the size it had before, so it never keeps part of a batch.
SaveOutcome append(const QString &path, const QStringList &lines);

struct LoadOutcome
{
    bool ok = false;
    QString error;
    QStringList lines;
};

LoadOutcome load(const QString &path);

// The message for rows saved with replacements (0-based rows in, 1-based out).
QString replacedRowsMessage(const QList<int> &rows);

} // namespace DataFile
