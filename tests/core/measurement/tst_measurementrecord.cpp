/*
 * Tests that measurementRecord builds one line from five pieces: mark, picture name, area, point
 * count and time. It also checks that parseMeasurementRecord reads those pieces back. The pieces
 * sit in fixed wording, with full-width "ｃｍ2" after the area and two blanks before the time.
 * Another check pins that wording in CodePage932 bytes.
 */
#include "core/measurement/MeasurementRecord.h"
#include "core/results/CodePage932.h"

#include <QTest>

using namespace mirubena;

// Lets MeasurementFields be a data column, built in field order.
Q_DECLARE_METATYPE(MeasurementFields)

// The record line is built and read back by one owner: whatever shape a piece
// may take, building then reading gives the same pieces.
class TestMeasurementRecord : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<MeasurementFields>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("normal count")
            << MeasurementFields{u"☆"_qs, "sample01.jpg", "12.3", "2456", u"10月22日 午後 3:05"_qs}
            << u"☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"_qs;
        QTest::newRow("turbo count") << MeasurementFields{u"★"_qs, "leaf.bmp", "0.5", "12",
                                                          u"1月5日 AM 9:00"_qs}
                                     << u"★leaf.bmp 0.5ｃｍ2 （ 点の数･･12個 ）  1月5日 AM 9:00"_qs;
        // Empty mark and name still leave the blank before the area.
        QTest::newRow("no mark, no picture")
            << MeasurementFields{"", "", "0.0", "1", "3:05"} << u" 0.0ｃｍ2 （ 点の数･･1個 ）  3:05"_qs;
        QTest::newRow("name with blanks and Japanese")
            << MeasurementFields{u"☆"_qs, u"my 葉っぱ , no 2 .jpg"_qs, "1234.6", "99999", "12:59"}
            << u"☆my 葉っぱ , no 2 .jpg 1234.6ｃｍ2 （ 点の数･･99999個 ）  12:59"_qs;
        // A name holding the fixed words must still parse back whole, so reading cannot stop at
        // the first copy of those words.
        QTest::newRow("name holding the fixed words")
            << MeasurementFields{u"☆"_qs, u"x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg"_qs, "2.0", "2", "1:00"}
            << u"☆x 1.0ｃｍ2 （ 点の数･･1個 ）  .jpg 2.0ｃｍ2 （ 点の数･･2個 ）  1:00"_qs;
        QTest::newRow("comma as decimal separator")
            << MeasurementFields{u"☆"_qs, "a.jpg", "12,3", "40", "15:05"}
            << u"☆a.jpg 12,3ｃｍ2 （ 点の数･･40個 ）  15:05"_qs;
        // Pieces go in unchecked, so the count "１２ 個" sits before the fixed "個". An empty time
        // leaves the line ending in the two blanks.
        QTest::newRow("typed fields") << MeasurementFields{u"☆"_qs, "a.jpg", "abc", "１２ 個", ""}
                                      << u"☆a.jpg abcｃｍ2 （ 点の数･･１２ 個個 ）  "_qs;
    }
    void roundTrip()
    {
        QFETCH(MeasurementFields, fields);
        QFETCH(QString, line);
        QCOMPARE(measurementRecord(fields), line);
        const std::optional<MeasurementFields> read = parseMeasurementRecord(line);
        QVERIFY(read);
        QVERIFY(*read == fields);
    }

    void notARecord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QString();
        QTest::newRow("mark only") << u"☆a"_qs;
        // The wording is matched exactly, so one blank or a half-width "cm2" makes the line
        // unreadable.
        QTest::newRow("one blank after the parenthesis") << u"☆a.jpg 1.0ｃｍ2 （ 点の数･･1個 ） 1:00"_qs;
        QTest::newRow("half-width cm") << u"☆a.jpg 1.0cm2 （ 点の数･･1個 ）  1:00"_qs;
    }
    void notARecord()
    {
        QFETCH(QString, line);
        QVERIFY(!parseMeasurementRecord(line));
    }

    void recordLineByteForByte()
    {
        const QString line =
            measurementRecord(QStringLiteral("☆"), QStringLiteral("sample01.jpg"), QStringLiteral("12.3"),
                              QStringLiteral("2456"), QStringLiteral("10月22日 午後 3:05"));
        QCOMPARE(line, QStringLiteral("☆sample01.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"));
        // If the line cannot be encoded, the fallback text cannot match the expected hex.
        const QByteArray bytes = CodePage932::encode(line).value_or("<no code>");
        QCOMPARE(
            bytes.toHex(' '),
            QByteArray(
                "81 99 73 61 6d 70 6c 65 30 31 2e 6a 70 67 20 31 32 2e 33 82 83 82 8d 32 20 81 69 20 93 5f "
                "82 cc 90 94 a5 a5 32 34 35 36 8c c2 20 81 6a 20 20 31 30 8c 8e 32 32 93 fa 20 8c df 8c e3 "
                "20 33 3a 30 35"));
    }

    // Whatever a name or a field holds, the record stays one line.
    void recordIsOneLine_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("count pasted from a spreadsheet")
            << "a.jpg"
            << "100\n"
            << QStringLiteral("☆a.jpg 1.0ｃｍ2 （ 点の数･･100 個 ）  3:05");
        // Each line-breaking or control character becomes one blank, so CR LF gives two blanks and
        // "100\n" gives "100 ".
        QTest::newRow("name with CR LF")
            << "a\r\nb.jpg"
            << "1" << QStringLiteral("☆a  b.jpg 1.0ｃｍ2 （ 点の数･･1個 ）  3:05");
        QTest::newRow("tab, escape, NEL, line separator")
            << QStringLiteral("a\tb\x1b\u0085\u2028\u2029.jpg") << "1"
            << QStringLiteral("☆a b    .jpg 1.0ｃｍ2 （ 点の数･･1個 ）  3:05");
    }
    void recordIsOneLine()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, count);
        QFETCH(QString, line);
        QCOMPARE(measurementRecord(QStringLiteral("☆"), fileName, QStringLiteral("1.0"), count,
                                   QStringLiteral("3:05")),
                 line);
    }
};

QTEST_GUILESS_MAIN(TestMeasurementRecord)
#include "tst_measurementrecord.moc"
