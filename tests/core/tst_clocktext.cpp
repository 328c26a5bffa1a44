/*
 * Checks clockText, which writes month and day in Japanese form followed by a 12-hour time. Across
 * the rows the day part stays the same, while the AM/PM designator and the separator come from the
 * QLocale: ja_JP gives 午前 or 午後 with a colon, en_US AM, and fi_FI ap. with a full stop.
 */
#include "core/ClockText.h"

#include <QTest>

using namespace mirubena;

class TestClockText : public QObject
{
    Q_OBJECT

private slots:
    void clock_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("text");
        // Hour 0 shows as 12 with 午前, and noon below as 12 with 午後; hours have no leading zero,
        // minutes two digits.
        QTest::newRow("just after midnight") << QDateTime(QDate(2026, 1, 5), QTime(0, 5)) << "ja_JP"
                                             << "1月5日 午前 12:05";
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 3, 9), QTime(13, 7)) << "ja_JP"
                                   << "3月9日 午後 1:07";
        QTest::newRow("noon") << QDateTime(QDate(2026, 3, 9), QTime(12, 0)) << "ja_JP"
                              << "3月9日 午後 12:00";
        QTest::newRow("late evening") << QDateTime(QDate(2026, 10, 22), QTime(23, 20)) << "ja_JP"
                                      << "10月22日 午後 11:20";
        QTest::newRow("English designators") << QDateTime(QDate(2026, 10, 22), QTime(9, 41)) << "en_US"
                                             << "10月22日 AM 9:41";
        QTest::newRow("Finnish time separator") << QDateTime(QDate(2026, 10, 22), QTime(9, 41)) << "fi_FI"
                                                << "10月22日 ap. 9.41";
    }
    void clock()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, localeName);
        QFETCH(QString, text);
        QCOMPARE(clockText(when, QLocale(localeName)), text);
    }
};

QTEST_GUILESS_MAIN(TestClockText)
#include "tst_clocktext.moc"
