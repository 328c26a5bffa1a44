/*
 * Tests, as Qt Test data tables, the conversions between field text and numbers. strict reads a
 * whole text as a number in a locale. outOfRange tells numbers past a double's range apart from
 * non-numbers. to16Bit rounds a number into 16 bits, and leadingValue reads the number a text
 * begins with. decimalText and countText go from numbers back to text. The trace-width steps start
 * from the number a text begins with, so "5x" steps to 6.
 */
#include "core/measurement/FieldText.h"
#include "core/measurement/TraceWidth.h"

#include <QTest>

using namespace mirubena;

class TestFieldText : public QObject
{
    Q_OBJECT

private slots:
    // Separators come from each row's locale: de_DE reads "2,5" as 2.5, and ja_JP reads "1,234" as
    // 1234. Full-width digits, signs, separators and the ideographic blank U+3000 read like their
    // ASCII forms, but full-width letters still make the text fail.
    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "10"
                                 << "C" << true << 10.0;
        QTest::newRow("blanks around") << "  4.5 "
                                       << "C" << true << 4.5;
        QTest::newRow("sign and exponent") << "-1.5e2"
                                           << "C" << true << -150.0;
        QTest::newRow("grouping") << "1,234"
                                  << "ja_JP" << true << 1234.0;
        QTest::newRow("comma decimal locale") << "2,5"
                                              << "de_DE" << true << 2.5;
        QTest::newRow("empty") << ""
                               << "C" << false << 0.0;
        QTest::newRow("blanks only") << "   "
                                     << "C" << false << 0.0;
        QTest::newRow("trailing letters") << "3abc"
                                          << "C" << false << 0.0;
        // The written spelling of infinity is refused like any other word.
        QTest::newRow("infinity") << "inf"
                                  << "C" << false << 0.0;
        QTest::newRow("full-width digits") << "１０"
                                           << "C" << true << 10.0;
        QTest::newRow("full-width decimal") << "２．５"
                                            << "ja_JP" << true << 2.5;
        QTest::newRow("full-width sign and blanks") << "\u3000－１２\u3000"
                                                    << "ja_JP" << true << -12.0;
        // U+2212, the typographic minus sign, counts as a minus even in the C locale.
        QTest::newRow("minus sign") << "\u22123"
                                    << "C" << true << -3.0;
        QTest::newRow("full-width grouping") << "１，２３４"
                                             << "ja_JP" << true << 1234.0;
        QTest::newRow("full-width letters stay letters") << "１０ａ"
                                                         << "C" << false << 0.0;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(QString, localeName);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto result = FieldText::strict(text, QLocale(localeName));
        QCOMPARE(result.has_value(), ok);
        if (ok)
            QCOMPARE(*result, value);
    }

    // Numbers written past a double's range, as opposed to texts that are
    // no numbers at all.
    void outOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<int>("expected"); // 0 none, 1 too small, 2 too large; negated when negative
        QTest::newRow("1e-400") << "1e-400"
                                << "C" << 1;
        QTest::newRow("comma decimal, negative") << "-2,5e-400"
                                                 << "de_DE" << -1;
        QTest::newRow("full-width") << "１Ｅ－４００"
                                    << "ja_JP" << 1;
        QTest::newRow("1e400") << "1E+400"
                               << "C" << 2;
        QTest::newRow("within range") << "1e-300"
                                      << "C" << 0;
        // 1e-320 lies below the smallest normal double but still has a subnormal value, so it is
        // not reported. 0e-400 is exactly zero whatever its exponent.
        QTest::newRow("subnormal is within range") << "1e-320"
                                                   << "C" << 0;
        QTest::newRow("zero mantissa") << "0e-400"
                                       << "C" << 0;
        QTest::newRow("letters") << "abc"
                                 << "C" << 0;
        // A text that is no number gives no result, even with an exponent past the range.
        QTest::newRow("letters after the exponent") << "1e-400x"
                                                    << "C" << 0;
        QTest::newRow("no mantissa") << "e-400"
                                     << "C" << 0;
    }
    void outOfRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, localeName);
        QFETCH(int, expected);
        const auto beyond = FieldText::outOfRange(text, QLocale(localeName));
        // Folds the result into the expected column's code: tooSmall gives 1, otherwise 2, times
        // -1 when negative. For "-2,5e-400" in de_DE that is 1 * -1 = -1.
        const int got = !beyond ? 0 : (beyond->tooSmall ? 1 : 2) * (beyond->negative ? -1 : 1);
        QCOMPARE(got, expected);
    }

    void sixteenBit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99999: fails
        // Halves go to the even neighbour, and the 16-bit range of -32768 to 32767 is checked
        // after rounding. So 32767.5 rounds to the even 32768 and fails.
        QTest::newRow("3.5 rounds to even 4") << "3.5" << 4;
        QTest::newRow("2.5 rounds to even 2") << "2.5" << 2;
        QTest::newRow("upper bound") << "32767" << 32767;
        QTest::newRow("lower bound") << "-32768" << -32768;
        QTest::newRow("past upper bound") << "32767.5" << -99999;
        QTest::newRow("past lower bound") << "-32769" << -99999;
        QTest::newRow("not a number") << "abc" << -99999;
    }
    void sixteenBit()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const auto result = FieldText::to16Bit(text, QLocale::c());
        QCOMPARE(result.has_value(), value != -99999);
        if (result)
            QCOMPARE(int(*result), value);
    }

    void leadingValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // leadingValue never fails: empty text, letters or a lone sign give 0.
        QTest::newRow("number then letters") << "3abc" << 3.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("decimal") << "2.5" << 2.5;
        // Blanks are skipped until the number ends, so " 1 2 . 5x" reads 12.5 and stops at the x.
        // An 'e' with no digits after it ends the number, so "7e" gives 7.
        QTest::newRow("blanks inside") << " 1 2 . 5x" << 12.5;
        QTest::newRow("negative") << "-1" << -1.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        // Only '.' is a decimal point here, so "2,5" stops at the comma.
        QTest::newRow("comma is no decimal point") << "2,5" << 2.0;
        QTest::newRow("lone sign") << "-" << 0.0;
    }
    void leadingValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(FieldText::leadingValue(text), value);
    }

    void decimalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("text");
        // No grouping even in ja_JP, and a zero fraction is dropped: 2.0 gives "2".
        QTest::newRow("integer") << 2.0 << "C"
                                 << "2";
        QTest::newRow("half") << 3.5 << "C"
                              << "3.5";
        QTest::newRow("no grouping") << 12345.0 << "ja_JP"
                                     << "12345";
        // 0.1 + 0.2 is 0.30000000000000004 as a double, and at 15 significant digits it prints as
        // "0.3".
        QTest::newRow("15 digits") << 0.1 + 0.2 << "C"
                                   << "0.3";
        QTest::newRow("locale separator") << 3.5 << "de_DE"
                                          << "3,5";
    }
    void decimalText()
    {
        QFETCH(double, value);
        QFETCH(QString, localeName);
        QFETCH(QString, text);
        QCOMPARE(FieldText::decimalText(value, QLocale(localeName)), text);
    }

    void countText()
    {
        // A count of zero shows as empty text, not "0".
        QCOMPARE(FieldText::countText(0), QString());
        QCOMPARE(FieldText::countText(2456), QStringLiteral("2456"));
    }

    // Up and down clicks on the trace width; "-" means the click changes nothing.
    void traceWidth_data()
    {
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("width");
        // A click moves the leading value by 1, with letters or empty text counting as 0. It
        // returns the new text and the rounded width, so "2.5" up gives "3.5" and width 4. Each
        // refused row would leave a value under 1 or past 32767.
        QTest::newRow("1 down stays") << "1" << false << "-" << 0;
        QTest::newRow("1 up") << "1" << true << "2" << 2;
        QTest::newRow("2.5 up") << "2.5" << true << "3.5" << 4;
        QTest::newRow("3 down") << "3" << false << "2" << 2;
        QTest::newRow("letters up count from 0") << "abc" << true << "1" << 1;
        QTest::newRow("letters down change nothing") << "abc" << false << "-" << 0;
        QTest::newRow("empty down changes nothing") << "" << false << "-" << 0;
        QTest::newRow("1.4 down would leave 0.4") << "1.4" << false << "-" << 0;
        QTest::newRow("-1 up would leave 0") << "-1" << true << "-" << 0;
        // 32767 is the same upper bound as to16Bit's, and 32766 up still reaches it.
        QTest::newRow("32767 up would overflow") << "32767" << true << "-" << 0;
        QTest::newRow("32766 up") << "32766" << true << "32767" << 32767;
        QTest::newRow("leading value decides") << "5x" << true << "6" << 6;
    }
    void traceWidth()
    {
        QFETCH(QString, text1);
        QFETCH(bool, up);
        QFETCH(QString, newText);
        QFETCH(int, width);
        // Both directions read the text in the C locale, and a refused click gives an empty
        // optional.
        const auto step = up ? traceWidthUp(text1, QLocale::c()) : traceWidthDown(text1, QLocale::c());
        if (newText == u"-") {
            QVERIFY(!step.has_value());
            return;
        }
        QVERIFY(step.has_value());
        QCOMPARE(step->text, newText);
        QCOMPARE(step->width, width);
    }
};

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_GUILESS_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
