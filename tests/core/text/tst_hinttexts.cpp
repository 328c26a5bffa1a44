/*
 * Checks the Japanese explanation and balloon texts that HintTexts builds from one measurement.
 * The inputs are the area shown from the point count, the leaf's and the reference's point counts,
 * the reference's area in cm², the corrected green, red and eaten areas, and the spread of the
 * tracing. The area from points is specimen / reference * value, and the corrected one is green /
 * red * value. Which lines appear depends on whether both corrected areas exist, whether the
 * reference has fewer than 100 points, and whether there are eaten parts. Numbers follow the given
 * locale's decimal sign.
 */
#include "core/measurement/OutlineCorrection.h"
#include "core/text/HintTexts.h"

#include <QTest>

using namespace mirubena;

class TestHintTexts : public QObject
{
    Q_OBJECT

private slots:
    void explanation_data()
    {
        // The expected result is given as one string per text line; the test splits the produced
        // text on line feeds.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("specimen");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("correctedGreen");
        QTest::addColumn<double>("correctedRed");
        QTest::addColumn<double>("spread");
        QTest::addColumn<QStringList>("lines");

        const QString cause = QStringLiteral("このちがいは、黒い線の上の点を数えないことと、"
                                             "点をとびとびに数えることから出ます。");
        // 841 / 196 * 10 = 42.908..., 3480.5 / 840 * 10 = 41.434..., 3.56 % apart.
        QTest::newRow("squares traced on the edge")
            << "ja_JP"
            << "42.9" << 841.0 << 196.0 << 10.0 << 3480.5 << 840.0 << 2.6
            << QStringList{"ノートに書く面積は 41.4ｃｍ2 です。",
                           "なぞり方で 3 % ぐらい かわります。",
                           "線のまん中をふちにした面積: 41.4ｃｍ2",
                           "点の数から求めた面積: 42.9ｃｍ2",
                           "ちがい: 3.6 %",
                           cause};
        // 12346 / 100 * 10 = 1234.6 and 1234567 / 10000 * 10 = 1234.567, both shown as 1234,6 with
        // no grouping. They differ by about 0.004 %, shown as 0,0 %. A spread of 0.46 gives the
        // under-1 % wording.
        QTest::newRow("decimal comma, four digits not grouped, spread under 1 %")
            << "de_DE"
            << "1234,6" << 12346.0 << 100.0 << 10.0 << 1234567.0 << 10000.0 << 0.46
            << QStringList{"ノートに書く面積は 1234,6ｃｍ2 です。",
                           "なぞり方で かわるのは 1 % より 小さいです。",
                           "線のまん中をふちにした面積: 1234,6ｃｍ2",
                           "点の数から求めた面積: 1234,6ｃｍ2",
                           "ちがい: 0,0 %",
                           cause};
        // 198 / 99 * 1 = 2, 820.5 / 400 = 2.05125: 2.50 % apart.
        QTest::newRow("reference of 99 points is too small: said first")
            << "ja_JP"
            << "2.0" << 198.0 << 99.0 << 1.0 << 820.5 << 400.0 << 1.7
            << QStringList{"なぞった基準図形は、1ｃｍ2 にしてはとても小さいです。"
                           "この結果は正しくないかもしれません。",
                           "ノートに書く面積は 2.1ｃｍ2 です。",
                           "なぞり方で 2 % ぐらい かわります。",
                           "線のまん中をふちにした面積: 2.1ｃｍ2",
                           "点の数から求めた面積: 2.0ｃｍ2",
                           "ちがい: 2.5 %",
                           cause};
        // 200 / 100 * 1 = 2.0 and 800 / 400 * 1 = 2.0, so no warning and a 0.0 % difference; a
        // spread of exactly 1.0 still takes the rounded-percent wording.
        QTest::newRow("100 points are enough") << "ja_JP"
                                               << "2.0" << 200.0 << 100.0 << 1.0 << 800.0 << 400.0 << 1.0
                                               << QStringList{"ノートに書く面積は 2.0ｃｍ2 です。",
                                                              "なぞり方で 1 % ぐらい かわります。",
                                                              "線のまん中をふちにした面積: 2.0ｃｍ2",
                                                              "点の数から求めた面積: 2.0ｃｍ2",
                                                              "ちがい: 0.0 %",
                                                              cause};
        const QString noComparison =
            QStringLiteral("解析画面 B に緑か赤の部分がないので、線のまん中をふちにした面積は出せません。");
        // With no red, the corrected area cannot be made. The text keeps only the area from
        // points, 500 / 1000 * 10 = 5.0, as the figure to write down, and then gives the reason.
        QTest::newRow("canvas without red: says why there is no comparison")
            << "ja_JP"
            << "5.0" << 500.0 << 1000.0 << 10.0 << 800.0 << 0.0 << 2.6
            << QStringList{"ノートに書く面積は 5.0ｃｍ2 です。", "点の数から求めた面積: 5.0ｃｍ2",
                           noComparison};
        // With no green pixels the same three lines appear, now with 0.0.
        QTest::newRow("canvas without green: says why there is no comparison")
            << "ja_JP"
            << "0.0" << 0.0 << 1000.0 << 10.0 << 0.0 << 800.0 << 2.6
            << QStringList{"ノートに書く面積は 0.0ｃｍ2 です。", "点の数から求めた面積: 0.0ｃｍ2",
                           noComparison};
    }
    void explanation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(double, specimen);
        QFETCH(double, reference);
        QFETCH(double, value);
        QFETCH(double, correctedGreen);
        QFETCH(double, correctedRed);
        QFETCH(double, spread);
        QFETCH(QStringList, lines);
        // The six values fill the figures in order, and the eaten points are left unset. The
        // locale picks the decimal sign.
        const QString text = HintTexts::resultExplanation(
            {shown, specimen, reference, value, CorrectedAreas{correctedGreen, correctedRed}, spread},
            QLocale(locale));
        QCOMPARE(text.split(u'\n'), lines);
    }

    // An eaten leaf: 300 green and 100 eaten pixels for 400 red of 10 cm²,
    // so 2.5 cm² eaten of a 10 cm² leaf, 25 %; the grid saw 70 green and
    // 30 eaten points for 100 red: 3 of 10 cm², 30 %.
    void eatenLeafExplanation_data()
    {
        QTest::addColumn<double>("eatenPoints");
        QTest::addColumn<QStringList>("eatenLines");
        QTest::newRow("grid saw the eaten parts")
            << 30.0
            << QStringList{"食べられた面積: 2.5ｃｍ2（点の数から: 3.0ｃｍ2）",
                           "葉全体の面積: 10.0ｃｍ2（点の数から: 10.0ｃｍ2）",
                           "食べられた割合: 25.0 %（点の数から: 30.0 %）"};
        QTest::newRow("grid missed a small hole")
            << 0.0
            << QStringList{"食べられた面積: 2.5ｃｍ2", "葉全体の面積: 10.0ｃｍ2", "食べられた割合: 25.0 %"};
    }
    void eatenLeafExplanation()
    {
        QFETCH(double, eatenPoints);
        QFETCH(QStringList, eatenLines);
        const QLocale japanese(u"ja_JP"_qs);
        // Figures in order: shown text, leaf points 70, reference points 100, reference area 10,
        // corrected green 300, red 400 and eaten 100, spread 2.0, then the eaten points from the
        // data row. 300 / 400 * 10 = 7.5 is the remaining leaf.
        HintTexts::ResultFigures figures{u"7.0"_qs, 70,         100, 10, CorrectedAreas{300, 400, 100},
                                         2.0,       eatenPoints};
        const QStringList lines = HintTexts::resultExplanation(figures, japanese).split(u'\n');
        // The remaining leaf is still the figure to write down.
        QCOMPARE(lines.first(), u"ノートに書く面積は 7.5ｃｍ2 です。"_qs);
        // The three eaten-leaf lines are the last three. The point figures in brackets appear only
        // when the grid counted eaten points.
        QCOMPARE(lines.mid(lines.size() - 3), eatenLines);
        // Without eaten parts nothing of them is said.
        figures.corrected.eaten = 0;
        QVERIFY(!HintTexts::resultExplanation(figures, japanese).contains(u"食べられた"));
        // The share is rounded to one decimal: 25.04 gives 25.0.
        QCOMPARE(HintTexts::eatenShare(25.04, japanese), u"この葉は 25.0 % 食べられています。"_qs);
    }

    // The corrected area is 1000 / 1000 * 10 = 10 cm² in every row.
    void differenceBalloon_data()
    {
        // The leaf's points, set against 1000 reference points of 10 cm².
        QTest::addColumn<double>("specimen");
        QTest::addColumn<double>("correctedRed");
        QTest::addColumn<QString>("text"); // empty: no balloon

        const QString hint =
            QStringLiteral("点の数から求めた結果は、線のまん中をふちにした面積と 2.1 % ちがいます。"
                           "「結果」の上にマウスを置くと、ノートに書く面積が見られます。");
        // 1019 / 1000 * 10 = 10.19, 1.9 % above the corrected 10, which is below the balloon's
        // threshold.
        QTest::newRow("1.9 % above: no balloon") << 1019.0 << 1000.0 << QString();
        QTest::newRow("2.1 % above") << 1021.0 << 1000.0 << hint;
        // 9.79 is 2.1 % under, and the balloon gives the size of the gap without its direction,
        // the same text as 2.1 % over.
        QTest::newRow("2.1 % below") << 979.0 << 1000.0 << hint;
        // No red means no corrected area, so differenceHint returns no value at all.
        QTest::newRow("no red on the canvas: no balloon") << 1500.0 << 0.0 << QString();
    }
    void differenceBalloon()
    {
        QFETCH(double, specimen);
        QFETCH(double, correctedRed);
        QFETCH(QString, text);
        const auto hint = HintTexts::differenceHint(
            specimen, 1000.0, 10.0, CorrectedAreas{1000.0, correctedRed}, QLocale(u"ja_JP"_qs));
        QCOMPARE(hint.value_or(QString()), text);
    }

    // Balloons are read by children: no hard words.
    void textsForChildren_data()
    {
        QTest::addColumn<QString>("text");
        const CorrectedAreas corrected{1234567.0, 100.0};
        const QLocale japanese(u"ja_JP"_qs);
        QTest::newRow("explanation") << HintTexts::resultExplanation(
            {u"2424.2"_qs, 24000, 99, 10, corrected, 2.6}, japanese);
        // 24000 / 99 * 10 = 2424.2 against the corrected 1234567 / 100 * 10 = 123456.7, far enough
        // apart that the optional has a value to dereference.
        QTest::newRow("difference balloon") << *HintTexts::differenceHint(24000, 99, 10, corrected, japanese);
        QTest::newRow("wide line balloon") << HintTexts::wideLine();
        QTest::newRow("small reference hint") << HintTexts::smallReference();
        QTest::newRow("leak") << HintTexts::leak();
        QTest::newRow("calculation needs a new count") << HintTexts::calculationNeedsNewCount();
    }
    void textsForChildren()
    {
        QFETCH(QString, text);
        // Every text must avoid these technical words.
        for (const char16_t *hard : {u"精度", u"サンプリング", u"ピクセル", u"補正"})
            QVERIFY2(!text.contains(QStringView(hard)), qPrintable(text));
    }

    // The wide-line balloon names the figure the explanation gives, so a
    // pupil can find it.
    void wideLineBalloonNamesTheCorrectedArea()
    {
        QVERIFY(HintTexts::wideLine().contains(u"線のまん中をふちにした面積"));
        QVERIFY(HintTexts::wideLine().contains(u"「結果」の上にマウスを置く"));
    }

    // The re-save question's words are fixed.
    void saveAgainQuestion()
    {
        // The count is put into the fixed sentence as a plain number.
        QCOMPARE(HintTexts::saveAgain(3),
                 u"この 3 行は Zelk.dat にもう入っています。もう一度書き足しますか？"_qs);
    }
};

QTEST_GUILESS_MAIN(TestHintTexts)
#include "tst_hinttexts.moc"
