/*
 * Prints in the browser by drawing the job into an in-memory A4 PDF at 600 dpi. The PDF is then
 * shown in a new tab, or offered as a download named after the document when the tab is blocked.
 */
#include "ui/system/WebPrinter.h"

#include "ui/system/WebStorage.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace mirubena {

bool WebPrinter::hasDefaultPrinter() const
{
    return true;
}

Outcome<> WebPrinter::print(const QString &documentName, const PrintJob &job)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("ミルベナ"));
        QPainter painter;
        if (!painter.begin(&writer))
            return Failure{QStringLiteral("印刷用の PDF を作れませんでした")};
        const bool drawn = job(painter, [&writer] { return writer.newPage(); });
        if (!painter.end() || !drawn)
            return Failure{QStringLiteral("印刷用の PDF を作れませんでした")};
    }
    // A blocked tab is not a failure: the download still hands over the PDF, so the result is
    // success either way.
    if (!WebStorage::showPdf(pdf.data()))
        WebStorage::download(pdf.data(), documentName + QStringLiteral(".pdf"));
    return {};
}

} // namespace mirubena
