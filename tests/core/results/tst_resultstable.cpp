/*
 * Checks how result lines are split into spreadsheet columns and turned into clipboard text and
 * CSV bytes, how export files are written, and how the results list is printed to PDF. Each result
 * line holds, in order, a ☆ or ★ mark, the picture's file name, the area, the point count and the
 * clock time. The test tables pin down where that split falls and what happens to lines that do
 * not fit the pattern. The file tests write into a temporary folder held by the test object. The
 * PDF checks read the written file back with the poppler command-line tools.
 */
#include "core/results/ExportFiles.h"
#include "core/results/Printouts.h"
#include "core/results/RecordFields.h"
#include "core/results/ResultsTable.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace mirubena;

namespace {

const QString Tail = QStringLiteral("ｃｍ2 （ 点の数･･");

// Runs a PDF command-line tool on one file and returns what it printed; a missing tool or a run
// that prints nothing gives an empty string.
QString pdfTool(const QString &tool, const QString &pdf)
{
    QProcess process;
    // pdfinfo takes only the file, while pdftotext gets "-" as its output so the text comes back
    // on standard output rather than in a file beside the PDF.
    process.start(tool, tool == QStringLiteral("pdfinfo") ? QStringList{pdf}
                                                          : QStringList{pdf, QStringLiteral("-")});
    // Waits with QProcess's default timeout; output read after a timeout may be partial.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Shared folder for the file tests, deleted with its contents when the test object goes away.
class TestResultsTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Each row gives a result line and the five columns expected from it: mark, name, area, count
    // and clock, in that order.
    void recordColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("normal count, Japanese clock")
            << QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << QStringList{"☆", "sample01.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        QTest::newRow("turbo count, morning")
            << QStringLiteral("★leaf.bmp 0.5ｃｍ2 （ 点の数･･12個 ）  1月5日 午前 9:00")
            << QStringList{"★", "leaf.bmp", "0.5", "12", "1月5日 午前 9:00"};
        QTest::newRow("C locale clock, big area")
            << QStringLiteral("☆big.jpg 1234.5ｃｍ2 （ 点の数･･99999個 ）  12月31日 PM 12:59")
            << QStringList{"☆", "big.jpg", "1234.5", "99999", "12月31日 PM 12:59"};
        QTest::newRow("C locale morning")
            << QStringLiteral("★a.jpg 5.0ｃｍ2 （ 点の数･･7個 ）  3月1日 AM 12:00")
            << QStringList{"★", "a.jpg", "5.0", "7", "3月1日 AM 12:00"};
        QTest::newRow("blanks and commas in the name")
            << QStringLiteral("☆my leaf, no 2 .jpg 3.0ｃｍ2 （ 点の数･･40個 ）  10月22日 午後 3:05")
            << QStringList{"☆", "my leaf, no 2 .jpg", "3.0", "40", "10月22日 午後 3:05"};
        // The split is taken at the last unit marker, so a name that itself contains a whole
        // marker and count keeps them as part of the name.
        QTest::newRow("name with the unit in it")
            << QStringLiteral(
                   "☆x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg 2.0ｃｍ2 （ 点の数･･2個 ）  1月1日 午前 1:00")
            << QStringList{"☆", "x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg", "2.0", "2", "1月1日 午前 1:00"};
        // A line that has only the fixed parts still matches, and every column comes out empty.
        QTest::newRow("empty fields")
            << QStringLiteral(" ｃｍ2 （ 点の数･･個 ）  ") << QStringList{"", "", "", "", ""};
        QTest::newRow("loaded half of a split line")
            << QStringLiteral("b.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << QStringList{"", "b.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        QTest::newRow("not a record") << QStringLiteral("☆a") << QStringList{"☆a", "", "", "", ""};
        // Only one blank after the closing bracket breaks the pattern, so the whole line goes into
        // the first column as it is.
        QTest::newRow("one blank too few")
            << QStringLiteral("☆a.jpg 1.0ｃｍ2 （ 点の数･･1個 ） 1月1日 午前 1:00")
            << QStringList{"☆a.jpg 1.0ｃｍ2 （ 点の数･･1個 ） 1月1日 午前 1:00", "", "", "", ""};
        QTest::newRow("empty line") << QString() << QStringList{"", "", "", "", ""};
    }
    void recordColumns()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, columns);
        QCOMPARE(mirubena::recordColumns(line), columns);
    }

    // The header row always comes first. A tab inside a line becomes a space so it cannot open an
    // extra cell. A line that is not a record fills only the first cell, and the rest stay empty.
    void clipboardTableHasOneCellPerField()
    {
        const QStringList lines{QStringLiteral("☆a b.jpg 0.5ｃｍ2 （ 点の数･･12個 ）  1月5日 午前 9:00"),
                                QStringLiteral("tab\there")};
        QCOMPARE(tabSeparatedTable(lines), QStringLiteral("記号\t画像ファイル\t面積 (cm2)\t点の数\t日時\n"
                                                          "☆\ta b.jpg\t0.5\t12\t1月5日 午前 9:00\n"
                                                          "tab here\t\t\t\t\n"));
        // An empty list still gives the header row with its line end.
        QCOMPARE(tabSeparatedTable({}), QStringLiteral("記号\t画像ファイル\t面積 (cm2)\t点の数\t日時\n"));
    }

    // The file starts with the UTF-8 byte order mark and uses CRLF line ends. A cell holding a
    // quote, comma or line break is put in quotes, and its inner quotes are doubled; the line
    // break stays inside the quotes.
    void csvBytes()
    {
        const QStringList lines{
            QStringLiteral("★say \"hi\", 葉.jpg 1234.5ｃｍ2 （ 点の数･･3個 ）  1月5日 PM 9:00"),
            QStringLiteral("line\nbreak")};
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "記号,画像ファイル,面積 (cm2),点の数,日時\r\n"
                                    "★,\"say \"\"hi\"\", 葉.jpg\",1234.5,3,1月5日 PM 9:00\r\n"
                                    "\"line\nbreak\",,,,\r\n";
        QCOMPARE(csvTable(lines), expected);
    }

    // Both writes must succeed with an empty error string, and the second must replace the first
    // write's bytes rather than add to them.
    void exportFileReplacesWholly()
    {
        const QString path = m_dir.filePath(QStringLiteral("測定結果.csv"));
        QVERIFY(writeExportFile(path, "old").isEmpty());
        QVERIFY(writeExportFile(path, "new").isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
    }

    // With no folder to write into, the error text must name the file, and nothing may be created
    // at that path.
    void exportFileInAMissingFolderIsReported()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing/測定結果.csv"));
        const QString error = writeExportFile(path, "x");
        QVERIFY(error.contains(QStringLiteral("測定結果.csv")));
        QVERIFY(!QFile::exists(path));
    }

    // A file-size limit makes the write fail part-way: the file that was
    // there stays as it was and no temporary file is left beside it.
    void failedWriteLeavesNoHalfFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("測定結果.csv"));
        QVERIFY(writeExportFile(path, "old").isEmpty());
#ifndef Q_OS_UNIX
        QSKIP("Windows has no file-size limit to make the write fail");
#else
        // Keeps the current file-size limits so they can be put back.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // The signal that goes with going over the size limit ends the process by default, so it
        // is ignored; the write then fails with an error instead.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &small);
        const QString error = writeExportFile(path, QByteArray(100000, 'x'));
        // Limit and handler are put back before any check, because a failing check returns at once
        // and would leave them on for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        QVERIFY2(error.contains(QStringLiteral("書き込めない")), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        // Hidden files are listed too, so a temporary file whose name starts with a dot would also
        // be caught; a folder of its own keeps the other tests' files out of the listing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"測定結果.csv"});
#endif
    }

    void pdfOfTheListPrintout()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QStringList rows;
        // 120 rows are meant to need more than one page, which the page-count check below relies
        // on.
        for (int i = 0; i < 120; ++i)
            rows.append(
                QStringLiteral("☆葉%1.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05").arg(i));
        const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
        const QString error =
            writePdf(path, QStringLiteral("測定結果"), [&](QPainter &painter, const NewPage &newPage) {
                return drawResultsList(painter, rows, newPage);
            });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString info = pdfTool(QStringLiteral("pdfinfo"), path);
        QVERIFY2(info.contains(QStringLiteral("A4")), qPrintable(info));
        // A "Pages: 1" line would mean the rows were all put on a single page.
        QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = pdfTool(QStringLiteral("pdftotext"), path);
        QVERIFY2(text.contains(QStringLiteral("☆葉0.jpg 12.3ｃｍ2")), qPrintable(text.left(300)));
        QVERIFY(text.contains(QStringLiteral("☆葉119.jpg")));
    }

    void failedPdfLeavesNoFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("failed.pdf"));
        const QString error = writePdf(path, QStringLiteral("測定結果"),
                                       [](QPainter &, const NewPage &newPage) { return newPage() && false; });
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

// QTEST_MAIN gives the test a GUI application object, which QPainter needs for the PDF tests.
QTEST_MAIN(TestResultsTable)
#include "tst_resultstable.moc"
