#pragma once

#include "core/Outcome.h"

#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

// The data file "Zelk.dat" in the current folder: saving appends the list as
// CP932 lines, loading reads every line back. Nothing here ever loses what
// was in the file before.
namespace mirubena::DataFile {

inline constexpr const char *FileName = "Zelk.dat";
// Far above any real data file; past it reading stops rather than filling
// the memory (a link to an endless device, say).
inline constexpr qint64 MaxBytes = qint64(1) << 30;

// What a save did besides adding the lines.
struct Saved
{
    QList<int> replacedRows; // saved with "?" for characters CP932 has no code for
};

// Appends all lines at once or not at all: the old content and the new lines
// go to a temporary file beside the data file, which is flushed to disk and
// then renamed over it, so whatever happens the file is either as it was or
// has every new line. A last line without its end gets CR LF first, so the
// first new record does not join it. Only a regular file (or none) is saved
// to, and never one that starts with the UTF-8 byte-order mark: that file is
// some other program's.
//
// A file with more than one name (a hard link) would keep the old content
// under its other names after a rename, so the new lines are written in
// place after the old bytes instead, forced to disk, and a write that fails
// is undone by cutting the file back to its old length. Only a power cut in
// the middle of that write can leave part of the new lines.
// When it fails, nothing was saved.
Outcome<Saved> append(const QString &path, const QStringList &lines);

struct Loaded
{
    QStringList lines;
    int unreadableLines = 0; // lines with bytes that are not Shift_JIS
};

// Reads a regular file only, and at most MaxBytes of it; nothing from a file
// that starts with the UTF-8 byte-order mark.
Outcome<Loaded> load(const QString &path);

// The same for a file's bytes picked on the device (fileName only names it in
// messages); a file with a NUL byte, or with no line that reads as Shift_JIS
// text, is refused as not a data file.
Outcome<Loaded> read(const QByteArray &content, const QString &fileName);

// The message for rows saved with replacements (0-based rows in, 1-based out):
// the first few rows and how many more, so the box always fits the screen.
QString replacedRowsMessage(const QList<int> &rows);

// The message after loading lines that could not be read as Shift_JIS.
QString unreadableLinesMessage(int lines);

} // namespace mirubena::DataFile
