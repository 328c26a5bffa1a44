#pragma once

#include "core/results/Printouts.h"

#include <QString>

namespace mirubena {

class PrinterPort
{
public:
    virtual ~PrinterPort() = default;
    // Whether the system has a default printer at all.
    virtual bool hasDefaultPrinter() const = 0;
    // Prints one document; gives the message to show when it failed, or an
    // empty text when the printer took the whole document.
    virtual QString print(const QString &documentName, const PrintJob &job) = 0;
};

} // namespace mirubena
