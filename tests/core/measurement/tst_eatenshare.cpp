#include "core/measurement/EatenShare.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

Q_DECLARE_METATYPE(mirubena::CorrectedAreas)

class TestEatenShare : public QObject
{
    Q_OBJECT

private slots:
    // Leaves drawn pixel by pixel: a reference square, the remaining leaf
    // green, holes and bites yellow, each outlined in black. An outline pixel
    // goes half to each region its edge neighbours show, whole to the only
    // one; the corners of a wall see only the white, or one region.
    void sharesOfDrawnLeaves_data()
    {
        QTest::addColumn<QStringList>("art");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("eaten");

        // Reference in both: 4 x 4 red and half of its 16 side pixels, 24.
        // Leaf: 8 x 6 inside, of it the hole's 4 x 4 wall and inside; green
        // 32 pixels, half the leaf's 28 side pixels, the hole wall's four
        // corners whole and half its eight sides. The hole: 4 and half the eight.
        QTest::newRow("leaf with a hole") << QStringList{
            "..............", //
            ".######.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".######.......", //
            "..............", //
            "....##########", //
            "....#gggggggg#", //
            "....#gg####gg#", //
            "....#gg#yy#gg#", //
            "....#gg#yy#gg#", //
            "....#gg####gg#", //
            "....#gggggggg#", //
            "....##########", //
        } << 32 + 28 / 2.0 + 4 + 8 / 2.0
          << 4 + 8 / 2.0;
        // A bite across the leaf's edge: the pupil drew the edge on across the
        // bite and closed it off from the leaf along its own edge. The leaf's
        // top row: 5 halves green, 2 yellow, one (over the bite's wall) to the
        // white; bottom 8 and left 4 halves green; right, on the canvas edge:
        // 2 halves yellow, 1 green, one (beside the bite's wall) to the edge.
        // The bite's wall: 4 pixels between green and yellow, its corner green.
        QTest::newRow("leaf with a bite at its edge") << QStringList{
            ".######.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".#rrrr#.......", //
            ".######.......", //
            "..............", //
            "....##########", //
            "....#ggggg#yy#", //
            "....#ggggg#yy#", //
            "....#ggggg####", //
            "....#gggggggg#", //
            "....##########", //
        } << 23 + (5 + 8 + 4 + 1) / 2.0 + 4 / 2.0 + 1
          << 4 + (2 + 2) / 2.0 + 4 / 2.0;
    }
    void sharesOfDrawnLeaves()
    {
        QFETCH(QStringList, art);
        QFETCH(double, green);
        QFETCH(double, eaten);
        const CorrectedAreas areas = correctedPixelAreas(fromArt(art).image());
        QCOMPARE(areas.red, 24.0);
        QCOMPARE(areas.green, green);
        QCOMPARE(areas.eaten, eaten);

        const auto share = eatenShare(areas, 10.0);
        QVERIFY(share);
        QCOMPARE(share->eatenArea, eaten / 24 * 10);
        QCOMPARE(share->wholeArea, (green + eaten) / 24 * 10);
        QCOMPARE(share->percent, eaten / (green + eaten) * 100);
        // The remaining leaf is what the record keeps, as before.
        QCOMPARE(correctedSpecimenArea(areas, 10.0).value(), green / 24 * 10);
    }

    // The cells the copy and the CSV carry, with the figures of the leaf
    // with a hole: 8 of 62 pixels eaten, 24 for 10 cm².
    void columns_data()
    {
        QTest::addColumn<CorrectedAreas>("areas");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("eaten leaf") << CorrectedAreas{54, 24, 8} << "ja_JP"
                                    << QStringList{"3.3", "25.8", "12.9"};
        QTest::newRow("decimal comma")
            << CorrectedAreas{54, 24, 8} << "de_DE" << QStringList{"3,3", "25,8", "12,9"};
        QTest::newRow("all eaten") << CorrectedAreas{0, 24, 8} << "ja_JP"
                                   << QStringList{"3.3", "3.3", "100.0"};
        QTest::newRow("none eaten") << CorrectedAreas{54, 24, 0} << "ja_JP" << QStringList{"", "", ""};
        QTest::newRow("no reference") << CorrectedAreas{54, 0, 8} << "ja_JP" << QStringList{"", "", ""};
    }
    void columns()
    {
        QFETCH(CorrectedAreas, areas);
        QFETCH(QString, locale);
        QFETCH(QStringList, cells);
        const EatenColumns columns = eatenColumns(areas, 10.0, QLocale(locale));
        QCOMPARE((QStringList{columns.eatenArea, columns.wholeArea, columns.percent}), cells);
    }
};

QTEST_GUILESS_MAIN(TestEatenShare)
#include "tst_eatenshare.moc"
