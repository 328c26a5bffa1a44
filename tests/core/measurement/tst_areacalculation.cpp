/*
 * Feeds three text fields (the specimen point count, the reference point count and the reference
 * value) to calculateArea with the C locale. Each table row expects either a formatted area text
 * or one exact message explaining why no area can be given. The message constants are shared by
 * the table and by the check in areas, so each row names the failure it expects. Further tests pin
 * how formatArea rounds to one decimal and which separators it uses. They also check that a
 * successful result carries the three parsed numbers.
 */
#include "core/measurement/AreaCalculation.h"

#include <QTest>

using namespace mirubena;

namespace {

// The message box texts, one for each reason a calculation gives no area.
const QString NoSpecimenCount = QStringLiteral("葉の指定がされていないか、未処理です");
const QString NoReferenceCount = QStringLiteral("基準図形の指定がされていないか、未処理です");
const QString SpecimenCountNotNumber =
    QStringLiteral("葉の部分の点の数が数字ではありません。処理開始で数え直して下さい");
const QString ReferenceCountNotNumber =
    QStringLiteral("基準部分の点の数が数字ではありません。処理開始で数え直して下さい");
const QString ReferenceValueNotNumber =
    QStringLiteral("基準値が数字ではありません。基準値入力で基準図形の面積を入力して下さい");
const QString ReferenceCountZero =
    QStringLiteral("基準部分の点の数が０です。基準図形を赤色にしてから数え直して下さい");
// Both a reference value beyond double range and an area too large to format lead to this one
// message, as the rows from 'reference value above any double' to 'overflow' show.
const QString ResultOutOfRange = QStringLiteral("面積が大きすぎて計算できません。基準値を確かめて下さい");
const QString SpecimenCountNotWhole =
    QStringLiteral("葉の部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
const QString ReferenceCountNotWhole =
    QStringLiteral("基準部分の点の数が０以上の整数ではありません。処理開始で数え直して下さい");
const QString ReferenceValueNotPositive =
    QStringLiteral("基準値は０より大きい数でなければなりません。基準値入力で基準図形の面積を入力して下さい");
// Kept apart from ReferenceValueNotPositive: a positive value that is subnormal or underflows gets
// this message, while a negative value, however tiny, still gets the not-positive one.
const QString ReferenceValueTooSmall =
    QStringLiteral("基準値が小さすぎます。基準値入力で基準図形の面積を入力して下さい");

} // namespace

// Data-driven QTest cases for calculateArea and formatArea; each *_data slot fills a table that
// the slot of the same name without the suffix runs once per row.
class TestAreaCalculation : public QObject
{
    Q_OBJECT

private slots:
    void areas_data()
    {
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("area"); // empty when a message is expected
        QTest::addColumn<QString>("message");
        // 2456 / 1995 = 1.23108…, times 10 is 12.3108…, and one decimal gives "12.3".
        QTest::newRow("2456 / 1995 * 10") << "2456"
                                          << "1995"
                                          << "10"
                                          << "12.3" << QString();
        // 100 / 300 = 0.333…, times 4.5 gives 1.5, printed with its one decimal as "1.5".
        QTest::newRow("100 / 300 * 4.5") << "100"
                                         << "300"
                                         << "4.5"
                                         << "1.5" << QString();
        // The specimen count is checked before the reference count, so a row where both are empty
        // yields only NoSpecimenCount.
        QTest::newRow("both counts empty: first message only") << ""
                                                               << ""
                                                               << "10"
                                                               << "" << NoSpecimenCount;
        QTest::newRow("reference empty") << "5"
                                         << ""
                                         << "10"
                                         << "" << NoReferenceCount;
        QTest::newRow("specimen typed over") << "abc"
                                             << "5"
                                             << "10"
                                             << "" << SpecimenCountNotNumber;
        QTest::newRow("reference typed over") << "5"
                                              << "x"
                                              << "10"
                                              << "" << ReferenceCountNotNumber;
        // An empty value and a word such as "ten" both fail as not a number, with the same
        // message.
        QTest::newRow("value emptied by cancel") << "5"
                                                 << "5"
                                                 << ""
                                                 << "" << ReferenceValueNotNumber;
        QTest::newRow("value not a number") << "5"
                                            << "5"
                                            << "ten"
                                            << "" << ReferenceValueNotNumber;
        // A zero reference count has its own message and is rejected before any division by it.
        QTest::newRow("reference zero") << "5"
                                        << "0"
                                        << "10"
                                        << "" << ReferenceCountZero;
        QTest::newRow("negative reference value") << "5"
                                                  << "5"
                                                  << "-10"
                                                  << "" << ReferenceValueNotPositive;
        QTest::newRow("zero reference value") << "5"
                                              << "5"
                                              << "0"
                                              << "" << ReferenceValueNotPositive;
        // "-0" compares equal to zero and so counts as not positive, like "0".
        QTest::newRow("negative zero reference value") << "5"
                                                       << "5"
                                                       << "-0"
                                                       << "" << ReferenceValueNotPositive;
        // 1e-320 parses as a subnormal double below the smallest normal one, and it is refused as
        // too small rather than used.
        QTest::newRow("subnormal reference value") << "5"
                                                   << "5"
                                                   << "1e-320"
                                                   << "" << ReferenceValueTooSmall;
        QTest::newRow("reference value below any double") << "5"
                                                          << "5"
                                                          << "1e-400"
                                                          << "" << ReferenceValueTooSmall;
        // Full-width digits, exponent letter and minus sign are read like their ASCII forms, so
        // this row fails the same way as "1e-400".
        QTest::newRow("full-width reference value below any double") << "5"
                                                                     << "5"
                                                                     << "１Ｅ－４００"
                                                                     << "" << ReferenceValueTooSmall;
        QTest::newRow("negative subnormal reference value") << "5"
                                                            << "5"
                                                            << "-1e-320"
                                                            << "" << ReferenceValueNotPositive;
        QTest::newRow("negative reference value below any double") << "5"
                                                                   << "5"
                                                                   << "-1e-400"
                                                                   << "" << ReferenceValueNotPositive;
        // 1e400 is beyond the double range, yet it is reported as an out-of-range result, not as
        // text that fails to parse.
        QTest::newRow("reference value above any double") << "5"
                                                          << "5"
                                                          << "1e400"
                                                          << "" << ResultOutOfRange;
        // The smallest normal double is accepted: 5 / 5 times 2.2e-308 rounds to "0.0".
        QTest::newRow("smallest normal reference value") << "5"
                                                         << "5"
                                                         << "2.2250738585072014e-308"
                                                         << "0.0" << QString();
        // The too-small check needs a number to start with; an exponent with no mantissa, or one
        // after letters, is simply not a number.
        QTest::newRow("exponent without a number before it") << "5"
                                                             << "5"
                                                             << "e-400"
                                                             << "" << ReferenceValueNotNumber;
        QTest::newRow("letters before the exponent") << "5"
                                                     << "5"
                                                     << "abce-400"
                                                     << "" << ReferenceValueNotNumber;
        QTest::newRow("negative specimen count") << "-100"
                                                 << "5"
                                                 << "10"
                                                 << "" << SpecimenCountNotWhole;
        QTest::newRow("fractional specimen count") << "2.5"
                                                   << "1"
                                                   << "10"
                                                   << "" << SpecimenCountNotWhole;
        QTest::newRow("negative reference count") << "5"
                                                  << "-5"
                                                  << "10"
                                                  << "" << ReferenceCountNotWhole;
        QTest::newRow("fractional reference count") << "5"
                                                    << "0.5"
                                                    << "10"
                                                    << "" << ReferenceCountNotWhole;
        // "-0" passes as a whole count of zero, and the area 0 / 5 × 10 prints without a minus
        // sign.
        QTest::newRow("negative zero specimen count gives 0.0") << "-0"
                                                                << "5"
                                                                << "10"
                                                                << "0.0" << QString();
        // Full-width digits give the same 12.3 as the first row.
        QTest::newRow("full-width fields") << "２４５６"
                                           << "１９９５"
                                           << "１０"
                                           << "12.3" << QString();
        // 99999999 / 10 × 1 = 9999999.9, the largest area in the table that is still given.
        QTest::newRow("largest area fits") << "99999999"
                                           << "10"
                                           << "1"
                                           << "9999999.9" << QString();
        // 100000000 / 10 = 10000000.0, one step past the largest, is refused.
        QTest::newRow("area past the largest") << "100000000"
                                               << "10"
                                               << "1"
                                               << "" << ResultOutOfRange;
        // 999999996 / 100 = 9999999.96 is below 10000000 but rounds to 10000000.0, so the limit is
        // applied to the rounded value.
        QTest::newRow("area rounding up past the largest") << "999999996"
                                                           << "100"
                                                           << "1"
                                                           << "" << ResultOutOfRange;
        // 1 / 1 × 1e300 is a valid double but far above the largest area.
        QTest::newRow("huge reference value") << "1"
                                              << "1"
                                              << "1e300"
                                              << "" << ResultOutOfRange;
        // The specimen count "1e308" is accepted as a whole number, and 1e308 / 1 × 10 exceeds the
        // double maximum of about 1.8e308.
        QTest::newRow("overflow") << "1e308"
                                  << "1"
                                  << "10"
                                  << "" << ResultOutOfRange;
    }
    // The message is compared first, so a row that fails reports the unexpected text; the area
    // text is compared only on rows that expect no message.
    void areas()
    {
        QFETCH(QString, specimen);
        QFETCH(QString, reference);
        QFETCH(QString, value);
        QFETCH(QString, area);
        QFETCH(QString, message);
        // The C locale is passed so the expected texts can use "." as the decimal separator.
        const auto result = calculateArea(specimen, reference, value, QLocale::c());
        QCOMPARE(result.message(), message);
        if (message.isEmpty())
            QCOMPARE(result->text, area);
    }

    // A value too small says so, and does not claim it is not above zero.
    void tooSmallIsNotCalledNotPositive()
    {
        const QString message = calculateArea("1", "1", "1e-320", QLocale::c()).message();
        // Substrings are checked, so this holds whatever wording surrounds the two key phrases.
        QVERIFY2(message.contains(QStringLiteral("小さすぎ")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("０より大きい")), qPrintable(message));
    }

    // Compares against literal strings rather than the shared constants, so changing a constant
    // alone does not hide a change in the message.
    void specifiedMessages()
    {
        QCOMPARE(calculateArea("", "5", "10", QLocale::c()).message(),
                 QStringLiteral("葉の指定がされていないか、未処理です"));
        QCOMPARE(calculateArea("5", "", "10", QLocale::c()).message(),
                 QStringLiteral("基準図形の指定がされていないか、未処理です"));
    }

    // formatArea rounds to one decimal, sends exact halves away from zero, never groups digits and
    // takes its decimal separator from the locale.
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.34") << 12.34 << "C"
                               << "12.3";
        QTest::newRow("5") << 5.0 << "C"
                           << "5.0";
        // 0.04 rounds to "0.0"; the trailing decimal is always kept, as with 5 giving "5.0".
        QTest::newRow("0.04") << 0.04 << "C"
                              << "0.0";
        // ja_JP would otherwise insert a group separator after the thousands digit.
        QTest::newRow("1234.56 not grouped") << 1234.56 << "ja_JP"
                                             << "1234.6";
        // 0.25 and 1.75 are exact in binary, so they are true halves and round up.
        QTest::newRow("exact half 0.25 goes up") << 0.25 << "C"
                                                 << "0.3";
        QTest::newRow("exact half 1.75 goes up") << 1.75 << "C"
                                                 << "1.8";
        QTest::newRow("exact half -0.25 away from zero") << -0.25 << "C"
                                                         << "-0.3";
        // 0.15 is stored slightly below 0.15, so it rounds down to "0.1".
        QTest::newRow("0.15 is just below a half") << 0.15 << "C"
                                                   << "0.1";
        // -0.04 rounds to minus zero, which prints as "0.0" without its sign.
        QTest::newRow("no negative zero") << -0.04 << "C"
                                          << "0.0";
        QTest::newRow("locale separator") << 12.34 << "de_DE"
                                          << "12,3";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, localeName);
        QFETCH(QString, text);
        // QLocale("C") builds the C locale, so every row goes through the same constructor.
        QCOMPARE(formatArea(value, QLocale(localeName)), text);
    }

    // What a calculation hands on besides the text: the three numbers it
    // came from, as numbers, so nothing after it reads the fields again.
    void numbersItCameFrom_data()
    {
        QTest::addColumn<QString>("specimen");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("specimenPoints");
        QTest::addColumn<double>("referencePoints");
        QTest::addColumn<double>("referenceValue");
        QTest::newRow("plain") << "2456"
                               << "1995"
                               << "10" << 2456.0 << 1995.0 << 10.0;
        // Full-width counts parse to plain doubles, and a fractional reference value is kept as
        // is.
        QTest::newRow("full-width digits and a fraction") << "８４１"
                                                          << "１９６"
                                                          << "2.5" << 841.0 << 196.0 << 2.5;
        // A specimen count of zero is valid, and 0.001 is a positive normal value, so the result
        // is ok.
        QTest::newRow("no green") << "0"
                                  << "7"
                                  << "0.001" << 0.0 << 7.0 << 0.001;
    }
    void numbersItCameFrom()
    {
        QFETCH(QString, specimen);
        QFETCH(QString, reference);
        QFETCH(QString, value);
        QFETCH(double, specimenPoints);
        QFETCH(double, referencePoints);
        QFETCH(double, referenceValue);
        const auto result = calculateArea(specimen, reference, value, QLocale::c());
        // ok is checked first, and on failure the message is shown; the numeric fields are read
        // only after that check.
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QCOMPARE(result->specimenPoints, specimenPoints);
        QCOMPARE(result->referencePoints, referencePoints);
        QCOMPARE(result->referenceValue, referenceValue);
    }
};

// Runs the test without a GUI, since only strings and numbers are involved.
QTEST_GUILESS_MAIN(TestAreaCalculation)
#include "tst_areacalculation.moc"
