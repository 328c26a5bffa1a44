#include "core/results/ExportFiles.h"
#include "core/results/Printouts.h"
#include "core/results/SpreadsheetText.h"
#include "support/FileSizeLimit.h"
#include "support/GoneFolder.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace mirubena;

class TestSpreadsheetText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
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
        QTest::newRow("name with the unit in it")
            << QStringLiteral(
                   "☆x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg 2.0ｃｍ2 （ 点の数･･2個 ）  1月1日 午前 1:00")
            << QStringList{"☆", "x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg", "2.0", "2", "1月1日 午前 1:00"};
        QTest::newRow("empty fields")
            << QStringLiteral(" ｃｍ2 （ 点の数･･個 ）  ") << QStringList{"", "", "", "", ""};
        QTest::newRow("loaded half of a split line")
            << QStringLiteral("b.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << QStringList{"", "b.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        QTest::newRow("not a record") << QStringLiteral("☆a") << QStringList{"☆a", "", "", "", ""};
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

    // The corrected area of each line goes right after its area; a line
    // without one (loaded from the data file, or past the end of the
    // corrected areas given) gets an empty cell there.
    void clipboardTableHasOneCellPerField()
    {
        const QStringList lines{QStringLiteral("☆a b.jpg 0.5ｃｍ2 （ 点の数･･12個 ）  1月5日 午前 9:00"),
                                QStringLiteral("tab\there"),
                                QStringLiteral("★c.jpg 40.0ｃｍ2 （ 点の数･･841個 ）  1月5日 午前 9:01"),
                                QStringLiteral("★d.jpg 1.0ｃｍ2 （ 点の数･･8個 ）  1月5日 午前 9:02")};
        QCOMPARE(
            tabSeparatedTable(lines, {"0.48", "", "40.03"}),
            QStringLiteral("記号\t画像ファイル\t面積 (cm2)\t線のまん中をふちにした面積 (cm2)\t点の数\t日時\n"
                           "☆\ta b.jpg\t0.5\t0.48\t12\t1月5日 午前 9:00\n"
                           "tab here\t\t\t\t\t\n"
                           "★\tc.jpg\t40.0\t40.03\t841\t1月5日 午前 9:01\n"
                           "★\td.jpg\t1.0\t\t8\t1月5日 午前 9:02\n"));
        QCOMPARE(tabSeparatedTable({}),
                 QStringLiteral(
                     "記号\t画像ファイル\t面積 (cm2)\t線のまん中をふちにした面積 (cm2)\t点の数\t日時\n"));
    }

    void csvBytes()
    {
        const QStringList lines{
            QStringLiteral("★say \"hi\", 葉.jpg 1234.5ｃｍ2 （ 点の数･･3個 ）  1月5日 PM 9:00"),
            QStringLiteral("line\nbreak")};
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "記号,画像ファイル,面積 (cm2),線のまん中をふちにした面積 (cm2),点の数,日時\r\n"
            "★,\"say \"\"hi\"\", 葉.jpg\",1234.5,1230.25,3,1月5日 PM 9:00\r\n"
            "\"line\nbreak\",,,,,\r\n";
        QCOMPARE(csvTable(lines, {"1230.25"}), expected);
        // A decimal comma, as the corrected area is written in such a locale, is quoted.
        QVERIFY(csvTable({lines.first()}, {"1230,25"}).contains(",1234.5,\"1230,25\",3,"));
    }

    // Cells a spreadsheet would run as a formula are written as text, in the
    // clipboard table and the CSV alike; numbers, negative ones included,
    // stay numbers.
    void formulaCellsAreWrittenAsText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tsvRow");
        QTest::addColumn<QString>("csvRow");
        const QString clock = QStringLiteral("  1月5日 午前 9:00");
        QTest::newRow("=1+2.jpg") << QStringLiteral("☆=1+2.jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
                                  << QStringLiteral("☆\t'=1+2.jpg\t0.5\t\t12\t1月5日 午前 9:00")
                                  << QStringLiteral("☆,'=1+2.jpg,0.5,,12,1月5日 午前 9:00");
        QTest::newRow("@SUM(1+1).jpg") << QStringLiteral("☆@SUM(1+1).jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
                                       << QStringLiteral("☆\t'@SUM(1+1).jpg\t0.5\t\t12\t1月5日 午前 9:00")
                                       << QStringLiteral("☆,'@SUM(1+1).jpg,0.5,,12,1月5日 午前 9:00");
        QTest::newRow("-2+3.jpg, negative area and count")
            << QStringLiteral("★-2+3.jpg -2.5ｃｍ2 （ 点の数･･-3個 ）") + clock
            << QStringLiteral("★\t'-2+3.jpg\t-2.5\t\t-3\t1月5日 午前 9:00")
            << QStringLiteral("★,'-2+3.jpg,-2.5,,-3,1月5日 午前 9:00");
        QTest::newRow("+4.jpg, signed number area")
            << QStringLiteral("☆+4.jpg +4.0ｃｍ2 （ 点の数･･1e3個 ）") + clock
            << QStringLiteral("☆\t'+4.jpg\t+4.0\t\t1e3\t1月5日 午前 9:00")
            << QStringLiteral("☆,'+4.jpg,+4.0,,1e3,1月5日 午前 9:00");
        QTest::newRow("a name that is only a negative number")
            << QStringLiteral("☆-12 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
            << QStringLiteral("☆\t-12\t0.5\t\t12\t1月5日 午前 9:00")
            << QStringLiteral("☆,-12,0.5,,12,1月5日 午前 9:00");
        QTest::newRow("a formula with quotes and a comma")
            << QStringLiteral("☆=HYPERLINK(\"http://x\",\"y\").jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
            << QStringLiteral("☆\t'=HYPERLINK(\"http://x\",\"y\").jpg\t0.5\t\t12\t1月5日 午前 9:00")
            << QStringLiteral("☆,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\").jpg\",0.5,,12,1月5日 午前 9:00");
        QTest::newRow("loaded line that is a formula")
            << QStringLiteral("=cmd|' /C calc'!A0") << QStringLiteral("'=cmd|' /C calc'!A0\t\t\t\t\t")
            << QStringLiteral("'=cmd|' /C calc'!A0,,,,,");
        QTest::newRow("loaded line starting with a tab")
            << QStringLiteral("\t=1+2") << QStringLiteral("' =1+2\t\t\t\t\t")
            << QStringLiteral("'\t=1+2,,,,,");
        QTest::newRow("loaded line starting with a carriage return")
            << QStringLiteral("\r=1+2") << QStringLiteral("' =1+2\t\t\t\t\t")
            << QStringLiteral("\"'\r=1+2\",,,,,");
        QTest::newRow("a number followed by a line break is text")
            << QStringLiteral("-2\n") << QStringLiteral("'-2 \t\t\t\t\t") << QStringLiteral("\"'-2\n\",,,,,");
    }
    void formulaCellsAreWrittenAsText()
    {
        QFETCH(QString, line);
        QFETCH(QString, tsvRow);
        QFETCH(QString, csvRow);
        QCOMPARE(tabSeparatedTable({line}),
                 QStringLiteral(
                     "記号\t画像ファイル\t面積 (cm2)\t線のまん中をふちにした面積 (cm2)\t点の数\t日時\n") +
                     tsvRow + u'\n');
        QCOMPARE(csvTable({line}),
                 "\xEF\xBB\xBF" +
                     (QStringLiteral(
                          "記号,画像ファイル,面積 (cm2),線のまん中をふちにした面積 (cm2),点の数,日時\r\n") +
                      csvRow + QStringLiteral("\r\n"))
                         .toUtf8());
    }

    void exportFileReplacesWholly()
    {
        const QString path = m_dir.filePath(QStringLiteral("測定結果.csv"));
        QVERIFY(writeExportFile(path, "old").ok());
        QVERIFY(writeExportFile(path, "new").ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
    }

    void exportFileInAMissingFolderIsReported()
    {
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
        QString error;
        {
            const GoneFolder gone(currentFolder);
            QVERIFY(gone.isValid());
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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"測定結果.csv"});
#endif
    }

    void pdfOfTheListPrintout()
    {
        if (!PdfTools::available())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        QStringList rows;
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
                return newPage() && false;
            }).message();
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestSpreadsheetText)
#include "tst_spreadsheettext.moc"
