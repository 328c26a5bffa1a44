#include "core/results/ExportFiles.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(path, file.errorString());
    file.write(bytes);
    // commit() fails, and removes the temporary file, if any write failed.
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

QString writePdf(const QString &path, const QString &title, const PrintJob &printout)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(path, file.errorString());
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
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
    if (!drawn) {
        file.cancelWriting();
        return cannotWrite(path, file.errorString());
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

} // namespace mirubena
