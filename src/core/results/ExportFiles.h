#pragma once

#include "core/Outcome.h"
#include "core/results/PrinterPort.h"

#include <QByteArray>
#include <QString>

namespace mirubena {

// Files the results are exported to, each written whole or not at all (see
// WholeFileWrite).

Outcome<> writeExportFile(const QString &path, const QByteArray &bytes);

// A PDF on A4 paper at 300 dpi, with the page margins a printer would have;
// the printout draws on it as on the default printer.
Outcome<> writePdf(const QString &path, const QString &title, const PrintJob &printout);

} // namespace mirubena
