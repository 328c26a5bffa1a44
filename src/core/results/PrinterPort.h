#pragma once

#include "core/Outcome.h"
#include "core/results/Printouts.h"

#include <QString>

namespace mirubena {

class PrinterPort
{
public:
    virtual ~PrinterPort() = default;
    // Whether the system has a default printer at all.
    virtual bool hasDefaultPrinter() const = 0;
    // Prints one document; fails unless the printer took all of it.
    virtual Outcome<> print(const QString &documentName, const PrintJob &job) = 0;
};

} // namespace mirubena
