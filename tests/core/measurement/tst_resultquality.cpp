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
        RasterCanvas canvas = fromArt({"gg#r.", "g..r#", "....."});
        // Near the marking colours but not them: count for neither.
        canvas.pixels().setPixel(4, 2, qRgb(0, 254, 0));
        canvas.pixels().setPixel(3, 2, qRgb(255, 0, 1));
        const PointCounts counts = countPixels(canvas.image());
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
        const QStringList expected{"g.r.n", ".....", "r.g.n"};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const QChar c = expected[y][x];
                const QRgb want = c == u'g'   ? GridMark::Green
                                  : c == u'r' ? GridMark::Red
                                  : c == u'n' ? GridMark::Neither
                                              : QRgb(0);
                QCOMPARE(layer.pixel(x, y), want);
            }
        }
        QCOMPARE(canvas.image(), before);
    }

    void tip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("specimen");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("greenPixels");
        QTest::addColumn<qlonglong>("redPixels");
        QTest::addColumn<QStringList>("lines");

        // 841 / 196 * 10 = 42.908..., 3480 / 840 * 10 = 41.428..., 3.57 % apart.
        QTest::newRow("squares traced by hand")
            << "ja_JP"
            << "42.9" << 841.0 << 196.0 << 10.0 << 3480LL << 840LL
            << QStringList{"点の数から求めた面積: 42.9 cm²", "画面のすべての点から求めた面積: 41.43 cm²",
                           "ちがい: 3.6 %（点をとびとびに数えたために出る差です）"};
        QTest::newRow("decimal comma, four digits not grouped")
            << "de_DE"
            << "1234,6" << 12346.0 << 100.0 << 10.0 << 1234567LL << 10000LL
            << QStringList{"点の数から求めた面積: 1234,6 cm²", "画面のすべての点から求めた面積: 1234,57 cm²",
                           "ちがい: 0,0 %（点をとびとびに数えたために出る差です）"};
        QTest::newRow("reference of 99 points is too small")
            << "ja_JP"
            << "2.0" << 198.0 << 99.0 << 1.0 << 820LL << 400LL
            << QStringList{"点の数から求めた面積: 2.0 cm²", "画面のすべての点から求めた面積: 2.05 cm²",
                           "ちがい: 2.4 %（点をとびとびに数えたために出る差です）", smallReferenceHint()};
        QTest::newRow("100 points are enough")
            << "ja_JP"
            << "2.0" << 200.0 << 100.0 << 1.0 << 800LL << 400LL
            << QStringList{"点の数から求めた面積: 2.0 cm²", "画面のすべての点から求めた面積: 2.00 cm²",
                           "ちがい: 0.0 %（点をとびとびに数えたために出る差です）"};
        QTest::newRow("canvas without red: no comparison")
            << "ja_JP"
            << "5.0" << 500.0 << 1000.0 << 10.0 << 800LL << 0LL
            << QStringList{"点の数から求めた面積: 5.0 cm²",
                           "画面に緑と赤の部分がそろっていないので、すべての点ではくらべられません。"};
    }
    void tip()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(double, specimen);
        QFETCH(double, reference);
        QFETCH(double, value);
        QFETCH(qlonglong, greenPixels);
        QFETCH(qlonglong, redPixels);
        QFETCH(QStringList, lines);
        const QString tip = resultQualityTip(shown, specimen, reference, value,
                                             PointCounts{greenPixels, redPixels}, QLocale(locale));
        QCOMPARE(tip.split(u'\n'), lines);
    }
};

QTEST_GUILESS_MAIN(TestResultQuality)
#include "tst_resultquality.moc"
