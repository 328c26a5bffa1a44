/*
 * Prints a results list and a table sheet through SystemPrinter on the default printer, a cups-pdf
 * queue set up by the fixture, and checks the PDF that appears in the queue's folder for its page
 * count and for whether pdftoppm can render it. Each printing test first calls requirePrinter,
 * which fills m_folder or skips. printToPdf then counts the folder's PDFs before printing and
 * waits for that count to grow. Two more tests check that a queue rejecting jobs, or no default
 * printer at all, gives a message and never calls the drawing callback.
 */
#include "core/results/Printouts.h"
#include "core/results/TableSheet.h"
#include "support/PdfTools.h"
#include "ui/system/SystemPrinter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

using namespace mirubena;

namespace {

// The folder where the fixture's cups-pdf queue puts its PDF files, or
// nothing when this machine has no such printer.
QString pdfFolder()
{
    // The fixture writes the queue's output folder into this file. When the file is missing, the
    // result is an empty string, which requirePrinter takes to mean no printer.
    QFile file(QStringLiteral(PRINTER_FIXTURE_DIR "/pdfdir"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

QStringList pdfsIn(const QString &folder)
{
    // QDir::Time sorts newest first, so first() in waitForNewPdf is the file just written.
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

// Waits for the next PDF file the queue writes, and its page count.
QString waitForNewPdf(const QString &folder, int before)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 100 ms for up to 30 seconds. An empty path means nothing arrived, and the
    // callers report that as "cups-pdf wrote no file".
    while (timer.elapsed() < 30000) {
        const QStringList files = pdfsIn(folder);
        if (files.size() > before) {
            const QString path = QDir(folder).filePath(files.first());
            QTest::qWait(300); // let the backend finish writing it
            return path;
        }
        QTest::qWait(100);
    }
    return {};
}

bool renders(const QString &pdf, const QString &pngBase)
{
    // pdftoppm writes page one as pngBase-1.png, so success needs both a zero exit code and that
    // file.
    return QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                          QStringLiteral("40"), pdf, pngBase}) == 0 &&
           QFile::exists(pngBase + QStringLiteral("-1.png"));
}

} // namespace

class TestSystemPrinter : public QObject
{
    Q_OBJECT

    QString m_folder;

    void requirePrinter()
    {
        m_folder = pdfFolder();
        if (m_folder.isEmpty()) {
            // A nonzero integer in MIRUBENA_REQUIRE_PRINTER turns the missing printer from a skip
            // into a failure. QFAIL returns, so the skip is only reached without it.
            if (qEnvironmentVariableIntValue("MIRUBENA_REQUIRE_PRINTER"))
                QFAIL("no cups-pdf default printer was set up");
            QSKIP("no cups-pdf default printer on this machine");
        }
    }

    // Prints one document on the default printer; gives the PDF it became.
    QString printToPdf(const PrintJob &job)
    {
        // Counted before printing so that waitForNewPdf can tell the new file from ones already
        // there.
        const int before = int(pdfsIn(m_folder).size());
        const QString error = SystemPrinter().print(QStringLiteral("測定結果"), job).message();
        // A failed print writes no file, so this returns at once instead of waiting the full 30
        // seconds.
        if (!error.isEmpty()) {
            qWarning() << error;
            return {};
        }
        return waitForNewPdf(m_folder, before);
    }

private slots:
    void listPrintsOnTheDefaultPrinter()
    {
        requirePrinter();
        QStringList rows;
        for (int i = 0; i < 150; ++i)
            rows.append(
                QStringLiteral("☆leaf%1.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(i));
        const QString pdf = printToPdf([&](QPainter &painter, const NewPage &newPage) {
            return drawResultsList(painter, rows, newPage);
        });
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        // At 150 rows, drawResultsList must call newPage at least once.
        QVERIFY(PdfTools::pages(pdf) >= 2); // 150 lines do not fit on one page
        QVERIFY(renders(pdf, QDir::current().filePath(QStringLiteral("list-printout"))));
    }

    void tableSheetPrintsOnTheDefaultPrinter()
    {
        requirePrinter();
        TableSheet sheet;
        for (int i = 0; i < 3; ++i)
            sheet.store(QStringLiteral("leaf%1.jpg").arg(i), QStringLiteral("12.%1").arg(i),
                        QStringLiteral("245%1").arg(i));
        const QString pdf = printToPdf([&](QPainter &painter, const NewPage &newPage) {
            return drawTableSheet(painter, sheet, newPage);
        });
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(PdfTools::pages(pdf), 1);
        QVERIFY(renders(pdf, QDir::current().filePath(QStringLiteral("table-sheet"))));
    }

    // A queue set to reject jobs: Qt would hand the document over and call
    // it printed; the printer's refusal is reported instead, and no PDF appears.
    void rejectingQueueIsReported()
    {
        requirePrinter();
        const QString queue = QPrinterInfo::defaultPrinterName();
        QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {queue}), 0);
        // The destructor runs cupsaccept on every way out of this test, including a failed check's
        // early return, so later tests find the queue accepting again.
        struct Restore
        {
            QString queue;
            ~Restore() { QProcess::execute(QStringLiteral("cupsaccept"), {queue}); }
        } restore{queue};

        const int before = int(pdfsIn(m_folder).size());
        bool drawn = false;
        const QString error = SystemPrinter()
                                  .print(QStringLiteral("測定結果"),
                                         [&](QPainter &, const NewPage &) {
                                             drawn = true;
                                             return true;
                                         })
                                  .message();
        QVERIFY2(error.contains(QStringLiteral("「%1」").arg(queue)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("受け付けていません")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("printer-is-accepting-jobs")), qPrintable(error));
        // The refusal must be found before anything is drawn.
        QVERIFY(!drawn);
        // Gives a PDF written in spite of the refusal time to show up in the count below.
        QTest::qWait(1000);
        QCOMPARE(int(pdfsIn(m_folder).size()), before);
    }

    // Run on its own with CUPS pointed at nowhere: no default printer at all.
    void noDefaultPrinterIsReported()
    {
        // Only this variable promises that no printer is reachable. On a machine with a printer,
        // the call would print instead of failing.
        if (!qEnvironmentVariableIsSet("MIRUBENA_EXPECT_NO_PRINTER"))
            QSKIP("runs as its own test, with no printer reachable");
        bool drawn = false;
        SystemPrinter printer;
        const QString error = printer
                                  .print(QStringLiteral("x"),
                                         [&](QPainter &, const NewPage &) {
                                             drawn = true;
                                             return true;
                                         })
                                  .message();
        QVERIFY(error.contains(QStringLiteral("プリンター")));
        QVERIFY(!drawn);
    }
};

QTEST_MAIN(TestSystemPrinter)
#include "tst_systemprinter.moc"
