#include "core/results/ExportFiles.h"

#include "core/results/DataFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>

namespace mirubena {

namespace {

QString cannotCreate(const QString &path, const QString &reason)
{
    return QStringLiteral("ファイル「%1」を作れないため、保存できませんでした\n（%2）")
        .arg(QFileInfo(path).fileName(), reason);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("ファイル「%1」に書き込めないため、保存できませんでした\n（%2）")
        .arg(QFileInfo(path).fileName(), reason);
}

} // namespace

QString writeExportFile(const QString &path, const QByteArray &bytes)
{
    // The system would only say the temporary file may not be made.
    if (DataFile::folderGone(path))
        return cannotCreate(path, DataFile::folderGoneReason());
    QSaveFile file(path);
    // Unbuffered, as the data file is written: a write cut short (a full
    // disk, a size limit) then shows in the count it returns, where a
    // buffered one could be cut short on flush and still be committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotCreate(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QFileDevice::FileError error = file.error();
        const QString systemText = file.errorString();
        file.cancelWriting(); // drops the temporary file
        const qint64 available = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable();
        return cannotWrite(path, DataFile::writeFailureReason(error, systemText, bytes.size(), available));
    }
    return {};
}

// The document is made in memory first (results make small PDFs), so that
// the file is written by one checked write.
QString writePdf(const QString &path, const QString &title, const PrintJob &printout)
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
            drawn = printout(painter, [&pdf] { return pdf.newPage(); });
            drawn = painter.end() && drawn;
        }
    }
    if (!drawn)
        return QStringLiteral("「%1」の PDF を作れませんでした").arg(QFileInfo(path).fileName());
    return writeExportFile(path, buffer.data());
}

} // namespace mirubena
