/*
 * Exercises the helpers behind the result display: exact-colour pixel counting, the sample-grid
 * overlay and the texts shown to pupils. resultQualityTip builds a tooltip of several lines that
 * compares two areas: the area from point counts (specimen / reference × reference area) and the
 * corrected area (corrected green / corrected red × reference area). differenceHint returns a
 * balloon text only when those two areas differ enough, and nothing otherwise. The last tests hold
 * every such text to short lines and plain words.
 */
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/ResultQuality.h"
#include "core/measurement/SampleGrid.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

class TestResultQuality : public QObject
{
    Q_OBJECT

private slots:
    void countPixelsCountsExactColoursOnly()
    {
        QImage image = fromArt({"gg#r.", "g..r#", "....."}).image();
        // Near the marking colours but not them: count for neither.
        image.setPixel(4, 2, qRgb(0, 254, 0));
        image.setPixel(3, 2, qRgb(255, 0, 1));
        const PointCounts counts = countPixels(image);
        QCOMPARE(counts.green, 3);
        QCOMPARE(counts.red, 2);
    }

    // The normal grid samples every second pixel from (0, 0): on a 5 x 3
    // canvas the columns 0, 2, 4 of the rows 0 and 2.
    void sampleGridMarksEverySampleByWhatItRead()
    {
        const RasterCanvas canvas = fromArt({"g.rg#", "ggggg", "r#g.."});
        const QImage before = canvas.image().copy();
        const QImage layer = sampleGridLayer(canvas.image(), CountMode::Normal);
        // The samples are columns 0, 2 and 4 of rows 0 and 2. Green and red samples become g and
        // r, black and white samples become n, and every unsampled pixel stays 0, fully
        // transparent.
        const QStringList expected{"g.r.n", ".....", "r.g.n"};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const QChar c = expected[y][x];
                // Dark green, dark red and grey: a mark in the canvas's own
                // green or red would vanish on the region it marks.
                const QRgb want = c == u'g'   ? qRgb(0, 110, 0)
                                  : c == u'r' ? qRgb(140, 0, 0)
                                  : c == u'n' ? qRgb(150, 150, 150)
                                              : QRgb(0);
                QCOMPARE(layer.pixel(x, y), want);
            }
        }
        // Building the layer must leave the canvas image unchanged.
        QCOMPARE(canvas.image(), before);
    }

    void tip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("specimen");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("correctedGreen");
        QTest::addColumn<double>("correctedRed");
        // Each row lists the tooltip's lines in order. The points area is printed from shown as
        // given, the corrected area with two decimals and the difference with one, taken relative
        // to the corrected area.
        QTest::addColumn<QStringList>("lines");

        const QString cause1 = QStringLiteral("このちがいは、黒い線の上の点を数えないことと、");
        const QString cause2 = QStringLiteral("点をとびとびに数えることから出ます。");
        // 841 / 196 * 10 = 42.908..., 3480.5 / 840 * 10 = 41.434..., 3.56 % apart.
        QTest::newRow("squares traced on the edge")
            << "ja_JP"
            << "42.9" << 841.0 << 196.0 << 10.0 << 3480.5 << 840.0
            << QStringList{"線のまん中をふちにした面積: 41.43 cm²", "点の数から求めた面積: 42.9 cm²",
                           "ちがい: 3.6 %", cause1, cause2};
        // 12346 / 100 × 10 = 1234.6 and 1234567 / 10000 × 10 = 1234.567, which prints as 1234,57
        // under de_DE; the 0.0027 % gap rounds to 0,0.
        QTest::newRow("decimal comma, four digits not grouped")
            << "de_DE"
            << "1234,6" << 12346.0 << 100.0 << 10.0 << 1234567.0 << 10000.0
            << QStringList{"線のまん中をふちにした面積: 1234,57 cm²", "点の数から求めた面積: 1234,6 cm²",
                           "ちがい: 0,0 %", cause1, cause2};
        // 198 / 99 * 1 = 2, 820.5 / 400 = 2.05125: 2.50 % apart.
        QTest::newRow("reference of 99 points is too small")
            << "ja_JP"
            << "2.0" << 198.0 << 99.0 << 1.0 << 820.5 << 400.0
            << QStringList{"線のまん中をふちにした面積: 2.05 cm²",
                           "点の数から求めた面積: 2.0 cm²",
                           "ちがい: 2.5 %",
                           cause1,
                           cause2,
                           "基準の図形が小さいので、",
                           "結果はあまり正確ではありません。",
                           "基準の図形を大きくすると、",
                           "もっと正確になります。"};
        // With exactly 100 reference points the four small-reference lines are gone, so the cut
        // lies between 99 and 100 points.
        QTest::newRow("100 points are enough")
            << "ja_JP"
            << "2.0" << 200.0 << 100.0 << 1.0 << 800.0 << 400.0
            << QStringList{"線のまん中をふちにした面積: 2.00 cm²", "点の数から求めた面積: 2.0 cm²",
                           "ちがい: 0.0 %", cause1, cause2};
        // A zero corrected red or green area drops the comparison lines, leaving only the points
        // area and a notice.
        QTest::newRow("canvas without red: no comparison")
            << "ja_JP"
            << "5.0" << 500.0 << 1000.0 << 10.0 << 800.0 << 0.0
            << QStringList{"点の数から求めた面積: 5.0 cm²",
                           "緑と赤の部分がそろっていないので、くらべられません。"};
        QTest::newRow("canvas without green: no comparison")
            << "ja_JP"
            << "5.0" << 500.0 << 1000.0 << 10.0 << 0.0 << 800.0
            << QStringList{"点の数から求めた面積: 5.0 cm²",
                           "緑と赤の部分がそろっていないので、くらべられません。"};
    }
    void tip()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(double, specimen);
        QFETCH(double, reference);
        QFETCH(double, value);
        QFETCH(double, correctedGreen);
        QFETCH(double, correctedRed);
        QFETCH(QStringList, lines);
        // The difference comes from the raw counts, not from shown: 42.9 against 41.434 would give
        // 3.5 %, while 42.908 gives the expected 3.6 %.
        const QString tip = resultQualityTip(shown, specimen, reference, value,
                                             CorrectedAreas{correctedGreen, correctedRed}, QLocale(locale));
        QCOMPARE(tip.split(u'\n'), lines);
    }

    // The corrected area is 1000 / 1000 * 10 = 10 cm² in every row.
    void differenceBalloon_data()
    {
        QTest::addColumn<double>("specimen");
        QTest::addColumn<double>("correctedRed");
        QTest::addColumn<QStringList>("lines"); // empty: no balloon

        // 1019 / 1000 × 10 = 10.19 cm², which is 1.9 % off. The balloon's threshold lies between
        // 1.9 and 2.1 %, and it applies in either direction, as the 979 row shows.
        QTest::newRow("1.9 % above: no balloon") << 1019.0 << 1000.0 << QStringList{};
        QTest::newRow("2.1 % above") << 1021.0 << 1000.0
                                     << QStringList{"点の数から求めた結果は、",
                                                    "線のまん中をふちにした面積と 2.1 % ちがいます。",
                                                    "「結果」の上にマウスを置くと、", "くわしく見られます。"};
        QTest::newRow("2.1 % below") << 979.0 << 1000.0
                                     << QStringList{"点の数から求めた結果は、",
                                                    "線のまん中をふちにした面積と 2.1 % ちがいます。",
                                                    "「結果」の上にマウスを置くと、", "くわしく見られます。"};
        // With zero corrected red there is no balloon, even though 1500 points would be 50 %
        // above.
        QTest::newRow("no red on the canvas: no balloon") << 1500.0 << 0.0 << QStringList{};
    }
    void differenceBalloon()
    {
        QFETCH(double, specimen);
        QFETCH(double, correctedRed);
        QFETCH(QStringList, lines);
        const auto hint = differenceHint(specimen, 1000.0, 10.0, CorrectedAreas{1000.0, correctedRed},
                                         QLocale(u"ja_JP"_qs));
        // An empty expected list means differenceHint must return no value.
        QCOMPARE(hint.has_value(), !lines.isEmpty());
        if (hint)
            QCOMPARE(hint->split(u'\n'), lines);
    }

    // Balloons and tooltips are read by children: short lines, no hard words.
    void textsForChildren_data()
    {
        QTest::addColumn<QString>("text");
        // Long numbers: 123456.70 cm² corrected, 2424.2 cm² from 99 points, 98.0 % apart.
        const CorrectedAreas corrected{1234567.0, 100.0};
        const QLocale japanese(u"ja_JP"_qs);
        QTest::newRow("tooltip") << resultQualityTip(u"2424.2"_qs, 24000.0, 99.0, 10.0, corrected, japanese);
        // The 98 % gap is far past the balloon threshold, so the hint is present to dereference.
        QTest::newRow("difference balloon") << *differenceHint(24000.0, 99.0, 10.0, corrected, japanese);
        QTest::newRow("wide line balloon") << wideLineHint();
        QTest::newRow("small reference hint") << smallReferenceHint();
    }
    void textsForChildren()
    {
        QFETCH(QString, text);
        // The limit counts the UTF-16 units of each line, so each Japanese character here counts
        // as one.
        for (const QString &line : text.split(u'\n'))
            QVERIFY2(line.size() <= 28, qPrintable(line));
        // Each text is searched whole for words judged too hard for children.
        for (const char16_t *hard : {u"精度", u"サンプリング", u"ピクセル", u"補正"})
            QVERIFY2(!text.contains(QStringView(hard)), qPrintable(text));
    }

    // The wide-line balloon names the figure the tooltip leads with, so a
    // pupil can find it.
    void wideLineBalloonNamesTheCorrectedArea()
    {
        // The balloon must name the tooltip's first figure and tell the pupil where to hover to
        // see it.
        QVERIFY(wideLineHint().contains(u"線のまん中をふちにした面積"));
        QVERIFY(wideLineHint().contains(u"「結果」の上にマウスを置く"));
    }
};

QTEST_GUILESS_MAIN(TestResultQuality)
#include "tst_resultquality.moc"
