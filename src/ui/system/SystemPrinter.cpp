#include "ui/system/SystemPrinter.h"

#include "ui/system/CupsDestination.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool SystemPrinter::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString SystemPrinter::print(const QString &documentName, const mirubena::PrintJob &job)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QStringLiteral("プリンターが見つかりません。既定のプリンターを設定してから印刷して下さい");

    const QString name = info.printerName();
    const QString refused = CupsDestination::refusal(name);
    if (!refused.isEmpty())
        return QStringLiteral("プリンター「%1」は今、印刷を受け付けていません（CUPS: %2）")
            .arg(name, refused);
    const int newestBefore = CupsDestination::newestJob(name);

    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("プリンター「%1」が使えません").arg(info.printerName());
    printer.setDocName(documentName);

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("プリンター「%1」で印刷を始められませんでした").arg(info.printerName());
    const bool drawn = job(painter, [&printer] { return printer.newPage(); });
    const bool ended = painter.end();
    const QString failure = CupsDestination::jobFailure(name, newestBefore);
    if (!drawn || !ended || printer.printerState() == QPrinter::Error)
        return QStringLiteral("プリンター「%1」で印刷できませんでした").arg(name);
    if (!failure.isEmpty())
        return QStringLiteral("プリンター「%1」で印刷できませんでした（CUPS: %2）").arg(name, failure);
    return {};
}
