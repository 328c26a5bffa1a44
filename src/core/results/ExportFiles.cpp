/*
 * Export files are written through WholeFileWrite in three steps: open, write the bytes, then
 * commit, whose Outcome is returned. writePdf first draws the whole printout into an in-memory
 * buffer with QPdfWriter. Only when the painter both began and ended and the printout reported
 * success does it hand the buffer's bytes to writeExportFile.
 */
#include "core/results/ExportFiles.h"

#include "core/results/WholeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace mirubena {

Outcome<> writeExportFile(const QString &path, const QByteArray &bytes)
{
    WholeFileWrite file(path, WholeFileWrite::Role::Export);
    // If opening fails, its Outcome is returned before any bytes are written.
    if (Outcome<> opened = file.open(); !opened)
        return opened;
    file.write(bytes);
    return file.commit();
}

// The document is made in memory first (results make small PDFs), so that
// the file is written by one checked write.
Outcome<> writePdf(const QString &path, const QString &title, const PrintJob &printout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("ミルベナ"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // The printout's newPage is the writer's newPage, so each page the printout starts
            // becomes one more A4 page of the PDF.
            drawn = printout(painter, [&pdf] { return pdf.newPage(); });
            // The painter is ended even when the printout failed; drawn stays true only if both
            // succeeded.
            drawn = painter.end() && drawn;
        }
    }
    // A painter that could not begin also leaves drawn false, so no file is written and the
    // message names only the file, not its folder.
    if (!drawn)
        return Failure{QStringLiteral("「%1」の PDF を作れませんでした").arg(QFileInfo(path).fileName())};
    return writeExportFile(path, buffer.data());
}

} // namespace mirubena
