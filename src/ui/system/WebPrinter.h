#pragma once

#include "core/results/PrinterPort.h"

namespace mirubena {

// The browser's printer: the document drawn as a PDF and shown in a new tab,
// where the browser's own print button takes it, or downloaded when the
// browser keeps the tab closed.
class WebPrinter : public PrinterPort
{
public:
    bool hasDefaultPrinter() const override;
    Outcome<> print(const QString &documentName, const PrintJob &job) override;
};

} // namespace mirubena
