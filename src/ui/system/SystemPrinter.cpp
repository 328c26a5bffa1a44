#include "ui/system/SystemPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool SystemPrinter::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString SystemPrinter::print(const QString &documentName, const PrintJob &job)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QStringLiteral("プリンターが見つかりません。既定のプリンターを設定してから印刷して下さい");

    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("プリンター「%1」が使えません").arg(info.printerName());
    printer.setDocName(documentName);

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("プリンター「%1」で印刷を始められませんでした").arg(info.printerName());
    const bool drawn = job(painter, [&printer] { return printer.newPage(); });
    const bool ended = painter.end();
    if (!drawn || !ended || printer.printerState() == QPrinter::Error)
        return QStringLiteral("プリンター「%1」で印刷できませんでした").arg(info.printerName());
    return {};
}
