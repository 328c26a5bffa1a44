#pragma once

#include <QString>
#include <QStringList>

namespace mirubena {

// The columns a record line is split into for a spreadsheet, in order:
// mark, picture file, area, specimen points, clock text.
QStringList recordColumnHeaders();

// Splits one line of the results list into those five columns. A line that
// does not have the record's shape (anything loaded from a file may not)
// comes back whole in the first column, the others empty.
QStringList recordColumns(const QString &line);

} // namespace mirubena
