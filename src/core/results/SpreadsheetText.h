#pragma once

#include "core/results/EatenColumns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace mirubena {

// The results list as a spreadsheet reads it: a header row, then one row per
// record line split into its columns (see recordColumns), with the corrected
// area (the outlines shared half to each side) in a column of its own right
// after the area, and after it the three columns of an eaten leaf (eaten
// area, whole leaf, eaten share). A text cell that a spreadsheet would take for a formula
// (one starting with = + - @, a tab or a carriage return) is written with a
// leading apostrophe; numbers are written as they are.

// The columns a record line is split into, in order: mark, picture file,
// area, specimen points, clock text.
QStringList recordColumnHeaders();

// Splits one line of the results list into those five columns. A line that
// does not have the record's shape (anything loaded from a file may not)
// comes back whole in the first column, the others empty. knownMark is the
// mark of a record made in this run, which a picture's name starting with ☆
// or ★ cannot then be taken for; without it the first ☆ or ★ is the mark.
QStringList recordColumns(const QString &line, const std::optional<QString> &knownMark = std::nullopt);

// The count's mark of each line, where the results list knows it.
using KnownMarks = QList<std::optional<QString>>;

// The header row: the record's columns with the corrected area's and the
// eaten leaf's three after the area.
QStringList spreadsheetHeaders();

// The eaten leaf's three columns.
using EatenColumnsList = QList<EatenColumns>;

// In both tables correctedAreas[i] is the corrected area of lines[i] as the
// results list keeps it; a row without one (loaded from the data file, or
// beyond the end of correctedAreas) gets an empty cell. marks[i] is its
// known mark, as recordColumns takes it, and eaten[i] its eaten leaf's cells
// (empty cells where it has none or where eaten ends).

// Tab-separated lines ended by "\n", as spreadsheets paste from the clipboard.
// Tabs and line breaks inside a field become blanks, so each field stays one
// cell.
QString tabSeparatedTable(const QStringList &lines, const QStringList &correctedAreas = {},
                          const KnownMarks &marks = {}, const EatenColumnsList &eaten = {});

// CSV as RFC 4180 writes it: fields with a comma, a double quote or a line
// break are quoted, quotes doubled, rows ended by CR LF. UTF-8 with a
// byte-order mark, which spreadsheets on Japanese Windows need to read it
// as UTF-8 rather than Shift_JIS.
QByteArray csvTable(const QStringList &lines, const QStringList &correctedAreas = {},
                    const KnownMarks &marks = {}, const EatenColumnsList &eaten = {});

} // namespace mirubena
