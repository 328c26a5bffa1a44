#pragma once

#include "core/results/PrinterPort.h"

namespace mirubena {

// The system's default printer. With no default printer Qt would quietly
// print to a PDF file of no name; that is reported instead.
// Qt also calls a document printed once it is handed over, so the printing
// system (CUPS on Linux) is asked first whether the printer takes jobs, and
// afterwards whether a job exists.
class SystemPrinter : public PrinterPort
{
public:
    bool hasDefaultPrinter() const override;
    Outcome<> print(const QString &documentName, const PrintJob &job) override;
};

} // namespace mirubena
