#pragma once

#include <QString>

namespace mirubena {

// One line of the results list, built from the main window's fields as they
// stand: mark, picture name, area, specimen count and clock text. Line
// breaks and other control characters become blanks, so it stays one line.
QString measurementRecord(const QString &mark, const QString &fileName, const QString &areaText,
                          const QString &specimenCount, const QString &clockText);

} // namespace mirubena
