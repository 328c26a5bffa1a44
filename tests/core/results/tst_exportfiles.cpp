/*
 * Tests the export writers against real files in a temporary folder. writeExportFile must replace
 * a file's contents whole, name the file when its folder is missing or has vanished, and leave the
 * earlier file untouched with no stray file beside it when a size limit cuts the write short.
 * writePdf must put a long results list on more than one A4 page, and must leave no file when the
 * drawing callback fails. GoneFolder and FileSizeLimit only apply inside the block or lambda that
 * holds them, so the checks that read back run without them. The PDF's content is read back
 * through PdfTools, and those checks are skipped when its tools are not installed.
 */
#include "core/results/ExportFiles.h"
#include "core/results/Printouts.h"
#include "support/FileSizeLimit.h"
#include "support/GoneFolder.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace mirubena;

// The files the results window exports: a CSV written whole, and a printout
// as a PDF.
class TestExportFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void exportFileReplacesWholly()
    {
        const QString path = m_dir.filePath(QStringLiteral("測定結果.csv"));
        // The second write must leave only its own bytes, not a mix of both contents.
        QVERIFY(writeExportFile(path, "old").ok());
        QVERIFY(writeExportFile(path, "new").ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
    }

    void exportFileInAMissingFolderIsReported()
    {
        // The folder "missing" is never created, so the write has to fail, and the message must
        // still name the file.
        const QString path = m_dir.filePath(QStringLiteral("missing/測定結果.csv"));
        const QString error = writeExportFile(path, "x").message();
        QVERIFY(error.contains(QStringLiteral("測定結果.csv")));
        QVERIFY(!QFile::exists(path));
    }

    // A folder deleted while the program runs (a USB stick pulled out) is
    // told as such: the one chosen, or the current folder a relative path
    // lies in.
    void exportIntoAFolderThatIsGone_data()
    {
        QTest::addColumn<bool>("currentFolder");
        QTest::newRow("chosen folder deleted") << false;
        QTest::newRow("current folder deleted") << true;
    }
    void exportIntoAFolderThatIsGone()
    {
        QFETCH(bool, currentFolder);
#ifdef Q_OS_WIN
        if (currentFolder)
            QSKIP("Windows does not delete a folder that a program has as its current folder");
#endif
        // The message is kept outside the block, so the checks below run after the GoneFolder
        // helper has been destroyed.
        QString error;
        {
            const GoneFolder gone(currentFolder);
            QVERIFY(gone.isValid());
            // With currentFolder set, the bare file name resolves against the process's current
            // folder, which is the deleted one; otherwise the path points into the deleted folder
            // it chose.
            error = writeExportFile(currentFolder ? QStringLiteral("測定結果.csv")
                                                  : gone.filePath(QStringLiteral("測定結果.csv")),
                                    "x")
                        .message();
        }
        QVERIFY2(error.contains(QStringLiteral("測定結果.csv")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("フォルダーが見つかりません")), qPrintable(error));
    }

    // A file-size limit makes the write fail part-way: the file that was
    // there stays as it was and no temporary file is left beside it.
    void failedWriteLeavesNoHalfFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("測定結果.csv"));
        QVERIFY(writeExportFile(path, "old").ok());
#ifndef Q_OS_UNIX
        QSKIP("Windows has no file-size limit to make the write fail");
#else
        // The limit holds only while the lambda runs, so the read-back below is not affected by
        // it; 100000 bytes is far more than the 1000 given to FileSizeLimit.
        const QString error =
            [&] {
                FileSizeLimit limit(1000);
                return writeExportFile(path, QByteArray(100000, 'x'));
            }()
                .message();
        QVERIFY2(error.contains(QStringLiteral("書き込めない")), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        // Hidden is included so that a temporary file named with a leading dot would show up too;
        // only the exported file may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"測定結果.csv"});
#endif
    }

    void pdfOfTheListPrintout()
    {
        if (!PdfTools::available())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        QStringList rows;
        // 120 rows are written, which must take more than one page.
        for (int i = 0; i < 120; ++i)
            rows.append(
                QStringLiteral("☆葉%1.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(i));
        const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
        const QString error =
            writePdf(path, QStringLiteral("測定結果"), [&](QPainter &painter, const NewPage &newPage) {
                return drawResultsList(painter, rows, newPage);
            }).message();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString info = PdfTools::info(path);
        QVERIFY2(info.contains(QStringLiteral("A4")), qPrintable(info));
        // The pattern matches only a "Pages:" line that reads exactly 1, so this check requires
        // two or more pages.
        QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = PdfTools::text(path);
        QVERIFY2(text.contains(QStringLiteral("☆葉0.jpg 12.3ｃｍ2")), qPrintable(text.left(300)));
        QVERIFY(text.contains(QStringLiteral("☆葉119.jpg")));
    }

    void failedPdfLeavesNoFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("failed.pdf"));
        const QString error =
            writePdf(path, QStringLiteral("測定結果"), [](QPainter &, const NewPage &newPage) {
                // A page is requested, but the callback reports failure whatever newPage returned,
                // so the whole PDF must fail.
                return newPage() && false;
            }).message();
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestExportFiles)
#include "tst_exportfiles.moc"
