/*
 * Prints through the system's default printer, checking with the printing system before and after
 * Qt's own steps. print fails when there is no default printer and asks PrintDestination whether
 * the destination refuses jobs. It then notes the destination's newest job id, draws the job on a
 * native-format QPrinter, and finally asks whether a newer job appeared.
 */
#include "ui/system/SystemPrinter.h"

#include "ui/system/PrintDestination.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace mirubena {

bool SystemPrinter::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

Outcome<> SystemPrinter::print(const QString &documentName, const PrintJob &job)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Failure{
            QStringLiteral("プリンターが見つかりません。既定のプリンターを設定してから印刷して下さい")};

    const QString name = info.printerName();
    // This is asked before anything is drawn, so a refusing printer fails without a document being
    // made.
    if (const auto refused = PrintDestination::refusal(name))
        return Failure{
            QStringLiteral("プリンター「%1」は今、印刷を受け付けていません（CUPS: %2）").arg(name, *refused)};
    // This is taken before submission for jobFailure to compare against: if the newest id is 41
    // before and still 41 after, no job was created.
    const std::optional<int> newestBefore = PrintDestination::newestJob(name);

    QPrinter printer(info, QPrinter::HighResolution);
    // Any output format other than native would write a PDF rather than print.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return Failure{QStringLiteral("プリンター「%1」が使えません").arg(info.printerName())};
    printer.setDocName(documentName);

    QPainter painter;
    if (!painter.begin(&printer))
        return Failure{
            QStringLiteral("プリンター「%1」で印刷を始められませんでした").arg(info.printerName())};
    // job gets the painter and a function that starts a new page; drawn is the job's own verdict.
    const bool drawn = job(painter, [&printer] { return printer.newPage(); });
    const bool ended = painter.end();
    // This is called straight after end, before anything else talks to the printing system. Its
    // result counts only once Qt's own checks have passed.
    const std::optional<QString> failure = PrintDestination::jobFailure(name, newestBefore);
    if (!drawn || !ended || printer.printerState() == QPrinter::Error)
        return Failure{QStringLiteral("プリンター「%1」で印刷できませんでした").arg(name)};
    if (failure)
        return Failure{
            QStringLiteral("プリンター「%1」で印刷できませんでした（CUPS: %2）").arg(name, *failure)};
    return {};
}

} // namespace mirubena
