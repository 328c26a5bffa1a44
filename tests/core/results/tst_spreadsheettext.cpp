/*
 * Checks how result lines become spreadsheet cells: the split into columns, and the nine-column
 * table that is copied to the clipboard or saved as CSV. recordColumns splits one line and may be
 * given the mark that is known for it in this run. tabSeparatedTable and csvTable take the lines
 * and, by position, the corrected areas, the known marks and the eaten-leaf cells. A list that is
 * shorter than the lines leaves the later rows' cells empty. Both writers also turn cells that a
 * spreadsheet would run as a formula into text.
 */
#include "core/results/SpreadsheetText.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace mirubena;

class TestSpreadsheetText : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a result line and its five columns: mark, name, area, count and clock.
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
        // The split is taken at the last unit marker, so a name that contains a whole marker and
        // count keeps them as part of the name.
        QTest::newRow("name with the unit in it")
            << QStringLiteral(
                   "☆x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg 2.0ｃｍ2 （ 点の数･･2個 ）  1月1日 午前 1:00")
            << QStringList{"☆", "x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg", "2.0", "2", "1月1日 午前 1:00"};
        // A line with only the fixed parts matches, and all five columns come out empty.
        QTest::newRow("empty fields")
            << QStringLiteral(" ｃｍ2 （ 点の数･･個 ）  ") << QStringList{"", "", "", "", ""};
        // A line without a leading ☆ or ★ still splits, and its mark column is left empty.
        QTest::newRow("loaded half of a split line")
            << QStringLiteral("b.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << QStringList{"", "b.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        QTest::newRow("not a record") << QStringLiteral("☆a") << QStringList{"☆a", "", "", "", ""};
        // A single blank after the closing bracket breaks the pattern, so the whole line goes into
        // the first column.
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

    // A picture whose name starts with ☆ or ★: in this run the count's mark
    // is known and the name stays whole; a line read from the file cannot
    // tell, and its first ☆ or ★ is taken for the mark.
    void marksOfThisRun_data()
    {
        QTest::addColumn<QString>("line");
        // The mark has three states. An engaged mark is the one known in this run. An engaged
        // empty string means the count had no mark. A disengaged optional means the line was read
        // from the file.
        QTest::addColumn<std::optional<QString>>("mark");
        QTest::addColumn<QStringList>("columns");
        const QString starName =
            QStringLiteral("☆★葉.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05");
        // The known ☆ is taken off as the mark, and the ★ that follows stays in the name.
        QTest::newRow("normal count of ★葉.jpg, made now")
            << starName << std::optional<QString>(u"☆"_qs)
            << QStringList{"☆", "★葉.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        QTest::newRow("no mark, ★ name, made now")
            << QStringLiteral("★葉.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << std::optional<QString>(QString())
            << QStringList{"", "★葉.jpg", "12.3", "2456", "10月22日 午後 3:05"};
        // With no known mark, the leading ★ is split off as the mark, so the name loses its first
        // character.
        QTest::newRow("the same line read from the file")
            << QStringLiteral("★葉.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05")
            << std::optional<QString>() << QStringList{"★", "葉.jpg", "12.3", "2456", "10月22日 午後 3:05"};
    }
    void marksOfThisRun()
    {
        QFETCH(QString, line);
        QFETCH(std::optional<QString>, mark);
        QFETCH(QStringList, columns);
        QCOMPARE(mirubena::recordColumns(line, mark), columns);
        QStringList cells = columns;
        // Adds four empty cells after the area: the corrected area and the three eaten-leaf cells.
        // Together with the five split columns they make the table's nine cells.
        for (int empty = 0; empty < 4; ++empty)
            cells.insert(3, QString()); // no corrected area nor eaten parts given
        // Element 1 of the split is the data row; element 0 is the header.
        QCOMPARE(tabSeparatedTable({line}, {}, {mark}).split(u'\n').at(1), cells.join(u'\t'));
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
            QStringLiteral(
                "記号\t画像ファイル\t面積 (ｃｍ2)\t線のまん中をふちにした面積 (ｃｍ2)\t食べられた面積 (ｃｍ2)\t葉全体の面積 (ｃｍ2)\t食べられた割合 (%)\t点の数\t日時\n"
                "☆\ta b.jpg\t0.5\t0.48\t\t\t\t12\t1月5日 午前 9:00\n"
                "tab here\t\t\t\t\t\t\t\t\n"
                "★\tc.jpg\t40.0\t40.03\t\t\t\t841\t1月5日 午前 9:01\n"
                "★\td.jpg\t1.0\t\t\t\t\t8\t1月5日 午前 9:02\n"));
        // An empty list still gives the header line with its line end.
        QCOMPARE(
            tabSeparatedTable({}),
            QStringLiteral(
                "記号\t画像ファイル\t面積 (ｃｍ2)\t線のまん中をふちにした面積 (ｃｍ2)\t食べられた面積 (ｃｍ2)\t葉全体の面積 (ｃｍ2)\t食べられた割合 (%)\t点の数\t日時\n"));
    }

    void csvBytes()
    {
        const QStringList lines{
            QStringLiteral("★say \"hi\", 葉.jpg 1234.5ｃｍ2 （ 点の数･･3個 ）  1月5日 PM 9:00"),
            QStringLiteral("line\nbreak")};
        // The file starts with the UTF-8 byte order mark and uses CRLF line ends. The name cell is
        // quoted because it holds a quote and a comma, and its inner quotes are doubled. The
        // corrected area goes right after the area.
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "記号,画像ファイル,面積 (ｃｍ2),線のまん中をふちにした面積 (ｃｍ2),食べられた面積 (ｃｍ2),葉全体の面積 (ｃｍ2),食べられた割合 (%),点の数,日時\r\n"
            "★,\"say \"\"hi\"\", 葉.jpg\",1234.5,1230.25,,,,3,1月5日 PM 9:00\r\n"
            "\"line\nbreak\",,,,,,,,\r\n";
        QCOMPARE(csvTable(lines, {"1230.25"}), expected);
        // A decimal comma, as the corrected area is written in such a locale, is quoted.
        QVERIFY(csvTable({lines.first()}, {"1230,25"}).contains(",1234.5,\"1230,25\",,,,3,"));
    }

    // An eaten leaf's three cells go after the corrected area; a row without
    // them (no eaten parts, loaded, or past the end of the list) has them empty.
    void eatenColumnsFollowTheCorrectedArea()
    {
        const QStringList lines{QStringLiteral("☆葉.jpg 21.7ｃｍ2 （ 点の数･･120個 ）  1月5日 午前 9:00"),
                                QStringLiteral("☆若葉.jpg 5.0ｃｍ2 （ 点の数･･30個 ）  1月5日 午前 9:01"),
                                QStringLiteral("★古い葉.jpg 8.0ｃｍ2 （ 点の数･･50個 ）  1月5日 午前 9:02")};
        const EatenColumnsList eaten{{"3.3", "25.8", "12.9"}, {}};
        QCOMPARE(tabSeparatedTable(lines, {"22.5", "5.1"}, {}, eaten).split(u'\n').mid(1, 3),
                 (QStringList{"☆\t葉.jpg\t21.7\t22.5\t3.3\t25.8\t12.9\t120\t1月5日 午前 9:00",
                              "☆\t若葉.jpg\t5.0\t5.1\t\t\t\t30\t1月5日 午前 9:01",
                              "★\t古い葉.jpg\t8.0\t\t\t\t\t50\t1月5日 午前 9:02"}));
        // Eaten cells written with a decimal comma are quoted in the CSV, just like a corrected
        // area written that way.
        QVERIFY(csvTable(lines, {"22.5"}, {}, {{"3,3", "25,8", "12,9"}})
                    .contains(",21.7,22.5,\"3,3\",\"25,8\",\"12,9\",120,"));
    }

    // Cells a spreadsheet would run as a formula are written as text, in the
    // clipboard table and the CSV alike; numbers, negative ones included,
    // stay numbers.
    void formulaCellsAreWrittenAsText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tsvRow");
        QTest::addColumn<QString>("csvRow");
        // Clock part with its two leading blanks, so each test line keeps the separator the split
        // needs.
        const QString clock = QStringLiteral("  1月5日 午前 9:00");
        // A name that begins with = gets an apostrophe in front of it in both tables.
        QTest::newRow("=1+2.jpg") << QStringLiteral("☆=1+2.jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
                                  << QStringLiteral("☆\t'=1+2.jpg\t0.5\t\t\t\t\t12\t1月5日 午前 9:00")
                                  << QStringLiteral("☆,'=1+2.jpg,0.5,,,,,12,1月5日 午前 9:00");
        QTest::newRow("@SUM(1+1).jpg")
            << QStringLiteral("☆@SUM(1+1).jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
            << QStringLiteral("☆\t'@SUM(1+1).jpg\t0.5\t\t\t\t\t12\t1月5日 午前 9:00")
            << QStringLiteral("☆,'@SUM(1+1).jpg,0.5,,,,,12,1月5日 午前 9:00");
        // A name starting with - is text and gets the apostrophe. The area -2.5 and the count -3
        // read as numbers and stay as they are.
        QTest::newRow("-2+3.jpg, negative area and count")
            << QStringLiteral("★-2+3.jpg -2.5ｃｍ2 （ 点の数･･-3個 ）") + clock
            << QStringLiteral("★\t'-2+3.jpg\t-2.5\t\t\t\t\t-3\t1月5日 午前 9:00")
            << QStringLiteral("★,'-2+3.jpg,-2.5,,,,,-3,1月5日 午前 9:00");
        // +4.0 and 1e3 read as numbers, so they are left bare; only the name is marked as text.
        QTest::newRow("+4.jpg, signed number area")
            << QStringLiteral("☆+4.jpg +4.0ｃｍ2 （ 点の数･･1e3個 ）") + clock
            << QStringLiteral("☆\t'+4.jpg\t+4.0\t\t\t\t\t1e3\t1月5日 午前 9:00")
            << QStringLiteral("☆,'+4.jpg,+4.0,,,,,1e3,1月5日 午前 9:00");
        // A name that is just a number is not treated as a formula and gets no apostrophe.
        QTest::newRow("a name that is only a negative number")
            << QStringLiteral("☆-12 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
            << QStringLiteral("☆\t-12\t0.5\t\t\t\t\t12\t1月5日 午前 9:00")
            << QStringLiteral("☆,-12,0.5,,,,,12,1月5日 午前 9:00");
        // The apostrophe goes on first, then CSV quoting: the cell holds quotes and a comma, so it
        // is wrapped, its quotes are doubled, and the apostrophe ends up inside the wrapping
        // quotes.
        QTest::newRow("a formula with quotes and a comma")
            << QStringLiteral("☆=HYPERLINK(\"http://x\",\"y\").jpg 0.5ｃｍ2 （ 点の数･･12個 ）") + clock
            << QStringLiteral("☆\t'=HYPERLINK(\"http://x\",\"y\").jpg\t0.5\t\t\t\t\t12\t1月5日 午前 9:00")
            << QStringLiteral(
                   "☆,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\").jpg\",0.5,,,,,12,1月5日 午前 9:00");
        QTest::newRow("loaded line that is a formula")
            << QStringLiteral("=cmd|' /C calc'!A0") << QStringLiteral("'=cmd|' /C calc'!A0\t\t\t\t\t\t\t\t")
            << QStringLiteral("'=cmd|' /C calc'!A0,,,,,,,,");
        // A leading tab also counts as a formula start. The clipboard table turns the tab into a
        // space after the apostrophe. The CSV keeps the tab and does not quote the cell.
        QTest::newRow("loaded line starting with a tab")
            << QStringLiteral("\t=1+2") << QStringLiteral("' =1+2\t\t\t\t\t\t\t\t")
            << QStringLiteral("'\t=1+2,,,,,,,,");
        // A carriage return becomes a space in the clipboard table. In the CSV it makes the cell
        // quoted.
        QTest::newRow("loaded line starting with a carriage return")
            << QStringLiteral("\r=1+2") << QStringLiteral("' =1+2\t\t\t\t\t\t\t\t")
            << QStringLiteral("\"'\r=1+2\",,,,,,,,");
        // A trailing line break keeps -2 from reading as a number, so it gets the apostrophe. The
        // break then becomes a space in the clipboard table and makes the CSV cell quoted.
        QTest::newRow("a number followed by a line break is text")
            << QStringLiteral("-2\n") << QStringLiteral("'-2 \t\t\t\t\t\t\t\t")
            << QStringLiteral("\"'-2\n\",,,,,,,,");
    }
    void formulaCellsAreWrittenAsText()
    {
        QFETCH(QString, line);
        QFETCH(QString, tsvRow);
        QFETCH(QString, csvRow);
        // Header row plus one data row, each ended by a single line feed in the clipboard table.
        QCOMPARE(
            tabSeparatedTable({line}),
            QStringLiteral(
                "記号\t画像ファイル\t面積 (ｃｍ2)\t線のまん中をふちにした面積 (ｃｍ2)\t食べられた面積 (ｃｍ2)\t葉全体の面積 (ｃｍ2)\t食べられた割合 (%)\t点の数\t日時\n") +
                tsvRow + u'\n');
        // The same row in the CSV: the byte order mark, then the header and the row, each ended by
        // CRLF and encoded as UTF-8.
        QCOMPARE(
            csvTable({line}),
            "\xEF\xBB\xBF" +
                (QStringLiteral(
                     "記号,画像ファイル,面積 (ｃｍ2),線のまん中をふちにした面積 (ｃｍ2),食べられた面積 (ｃｍ2),葉全体の面積 (ｃｍ2),食べられた割合 (%),点の数,日時\r\n") +
                 csvRow + QStringLiteral("\r\n"))
                    .toUtf8());
    }
};

QTEST_MAIN(TestSpreadsheetText)
#include "tst_spreadsheettext.moc"
