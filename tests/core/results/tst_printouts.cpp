/*
 * Tests the two printouts. The table sheet is laid out by layoutTableSheet from a character width,
 * a row height, a left offset and a page height, and is painted by drawTableSheet. The results
 * list is painted line by line by drawResultsList, which calls a newPage callback when the current
 * page is full. The layout checks compare exact coordinates in multiples of W and H. The drawing
 * checks paint onto white 300 dpi images in IPAGothic and look for ink at points worked out from
 * the font's metrics. The newPage callback returns false to refuse a page, so the tests use it
 * both to add real pages and to make a printout fail.
 */
#include "core/results/Printouts.h"
#include "core/results/TableSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace mirubena;

namespace {

// Every expected coordinate is a multiple of W (one character) or H (one row), so a wrong position
// shows as a clear factor; OneTwip is where the box and the header rule start on the left.
constexpr double W = 100, H = 50, OneTwip = 0.2;

// Row i stores the file leaf i, the area 12.i and the count 24i, so row 0's count is "240" and row
// 129's is "24129".
TableSheet sheetOf(int rows)
{
    TableSheet sheet;
    for (int i = 0; i < rows; ++i)
        sheet.store(QStringLiteral("leaf%1.jpg").arg(i), QStringLiteral("12.%1").arg(i),
                    QStringLiteral("24%1").arg(i));
    return sheet;
}

// The row pen marks only the thin separators between rows, so their y values show where the rows
// meet.
QList<double> thinLineHeights(const SheetPage &page)
{
    QList<double> ys;
    for (const SheetLine &line : page.lines)
        if (line.penWidth == SheetPage::RowPen)
            ys.append(line.line.y1());
    return ys;
}

// 2480 by 3508 pixels is A4 at 300 dpi; the dots-per-metre values (300 / 0.0254, about 11811) make
// font metrics taken on the image use 300 dpi.
QImage page300dpi(QSize size = QSize(2480, 3508))
{
    QImage page(size, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(300 / 0.0254));
    page.setDotsPerMeterY(qRound(300 / 0.0254));
    page.fill(Qt::white);
    return page;
}

// The rightmost column with ink between two rows (inclusive), or -1.
int rightmostInk(const QImage &page, int top, int bottom)
{
    // Columns are scanned from the right, so the first inked pixel found is in the rightmost inked
    // column; the row range is clamped to the image.
    for (int x = page.width() - 1; x >= 0; --x)
        for (int y = std::max(0, top); y <= std::min(bottom, page.height() - 1); ++y)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

bool inkedAt(const QImage &page, double x, double y)
{
    return page.pixel(int(x), int(y)) != qRgb(255, 255, 255);
}

} // namespace

class TestPrintouts : public QObject
{
    Q_OBJECT

private slots:
    void headerCharactersStandAtTheirColumns()
    {
        // A page height of 10000 leaves room for everything on one page, and the seven header
        // characters come first in the texts, each on the header line y = H.
        const SheetPage page = layoutTableSheet(sheetOf(1), W, H, OneTwip, 10000).first();
        const QList<QPair<double, QString>> expected{{2 * W, "画"},  {5 * W, "像"},  {8 * W, "名"},
                                                     {13 * W, "面"}, {17 * W, "積"}, {23 * W, "備"},
                                                     {26 * W, "考"}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(page.texts[i].text, expected[i].second);
            QCOMPARE(page.texts[i].topLeft, QPointF(expected[i].first, H));
        }
    }

    void boxAndLines_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<double>>("thin");
        // One row has no neighbour, so no separator; with three rows the bands are 2H–3H, 3H–4H
        // and 4H–5H, giving thin lines at 3H and 4H.
        QTest::newRow("first press: no thin line") << 1 << QList<double>{};
        QTest::newRow("third press") << 3 << QList<double>{3 * H, 4 * H};
    }
    void boxAndLines()
    {
        QFETCH(int, rows);
        QFETCH(QList<double>, thin);
        const SheetPage page = layoutTableSheet(sheetOf(rows), W, H, OneTwip, 10000).first();
        // The box starts at the header line H and grows by one H per row after the header, so
        // three rows end it at 5H.
        QCOMPARE(page.box, QRectF(QPointF(OneTwip, H), QPointF(30 * W, (rows + 2) * H)));
        QCOMPARE(thinLineHeights(page), thin);
        // The first three lines are the thick ones: the rule under the header, then the column
        // dividers at 11W and 20W.
        const QList<QLineF> thick{QLineF(OneTwip, 2 * H, 30 * W, 2 * H),
                                  QLineF(11 * W, H, 11 * W, (rows + 2) * H),
                                  QLineF(20 * W, H, 20 * W, (rows + 2) * H)};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(page.lines[i].line, thick[i]);
            QCOMPARE(page.lines[i].penWidth, SheetPage::BoxPen);
        }
        // Row k: file at w, area at 12w, count at 21w, from y = (k + 2)h.
        QCOMPARE(page.texts[7].topLeft, QPointF(W, 2 * H));
        // Texts 7 to 9 are row 0's cells, which follow the seven header characters.
        QCOMPARE(page.texts[8].topLeft, QPointF(12 * W, 2 * H));
        QCOMPARE(page.texts[9].topLeft, QPointF(21 * W, 2 * H));
        QCOMPARE(page.texts[9].text, QStringLiteral("240"));
    }

    void pressBeforeAnyMeasurementStoresAnEmptyRow()
    {
        TableSheet sheet;
        // Three empty strings still make a row, giving 7 header texts plus 3 empty cells and a box
        // that ends at 3H.
        sheet.store(QString(), QString(), QString());
        QCOMPARE(sheet.rows, QList<SheetRow>{SheetRow{}});
        const SheetPage page = layoutTableSheet(sheet, W, H, OneTwip, 10000).first();
        QCOMPARE(page.texts.size(), 7 + 3);
        QVERIFY(page.texts.last().text.isEmpty());
        QCOMPARE(page.box.bottom(), 3 * H);
    }

    // 101 rows was once the limit; every row is kept and the table goes on
    // over pages, each with its header and its own box.
    void rowsPastOnePageContinue()
    {
        const TableSheet sheet = sheetOf(130);
        // The box starts at H and the header takes H to 2H, so 52H + 10 holds 50 rows; 130 rows
        // split as 50, 50 and 30, and page 1 begins again with the header and then leaf50.
        const QList<SheetPage> pages = layoutTableSheet(sheet, W, H, OneTwip, 52 * H + 10);
        QCOMPARE(pages.size(), 3); // 50 rows a page
        QCOMPARE(pages[0].box.bottom(), 52 * H);
        QCOMPARE(pages[2].box.bottom(), (30 + 2) * H);
        QCOMPARE(pages[1].texts[0].text, QStringLiteral("画"));
        QCOMPARE(pages[1].texts[7].text, QStringLiteral("leaf50.jpg"));
        QCOMPARE(pages[2].texts.last().text, QStringLiteral("24129"));
    }

    void sheetIsDrawnWhereTheLayoutSaysOnARealPage()
    {
        const TableSheet sheet = sheetOf(3);
        QImage page = page300dpi();
        QPainter painter(&page);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(10);
        painter.setFont(font);
        // w and h come from the painter's font on the page's 300 dpi, the same measures
        // drawTableSheet must be using for ink to fall at these points.
        const double w = QFontMetricsF(font, &page).horizontalAdvance(QStringLiteral("あ"));
        const double h = QFontMetricsF(font, &page).height();
        // Three rows fit on one page, so the refusing callback is never needed and drawing has to
        // succeed.
        QVERIFY(drawTableSheet(painter, sheet, [] { return false; }));
        painter.end();
        // Thick column lines and box edges, thin row lines, nothing past the box.
        QVERIFY(inkedAt(page, 11 * w, 2.5 * h));
        QVERIFY(inkedAt(page, 20 * w, 4.5 * h));
        // 30w at 3h is the box's right edge; 25w at 5h is its bottom edge after three rows, and
        // 25w at 3h is the thin line between rows 0 and 1.
        QVERIFY(inkedAt(page, 30 * w, 3 * h));
        QVERIFY(inkedAt(page, 25 * w, 5 * h));
        QVERIFY(inkedAt(page, 25 * w, 3 * h));
        // The remarks column holds no text, so the middle of a row there is blank; 6h is below the
        // box and 31w is right of it.
        QVERIFY(!inkedAt(page, 25 * w, 3.5 * h));
        QVERIFY(!inkedAt(page, 25 * w, 6 * h));
        QVERIFY(!inkedAt(page, 31 * w, 3 * h));
    }

    // Row i is i + 1 letters "I" long, so the right end of the ink on a line
    // tells which row stands there. Lines are one line spacing of the font
    // apart from the top of each page, and as many lines go on a page as fit
    // wholly; the next row starts the next page at its top.
    void longListGoesOnOverPagesLineByLine()
    {
        constexpr int Rows = 40;
        constexpr QSize PageSize(1200, 400);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(30);
        QImage probe = page300dpi(PageSize);
        const QFontMetricsF metrics(font, &probe);
        const double spacing = metrics.lineSpacing();
        const double letter = metrics.horizontalAdvance(u'I');
        // Only whole lines count: if spacing were 36, 400 / 36 truncates to 11 lines a page.
        const int perPage = int(PageSize.height() / spacing);

        QList<QImage> pages{page300dpi(PageSize)};
        QPainter painter(&pages.last());
        painter.setFont(font);
        QStringList rows;
        for (int i = 0; i < Rows; ++i)
            rows.append(QString(i + 1, u'I'));
        // Each new page ends painting on the full image, adds a fresh one and paints on it with
        // the same font, reporting whether painting could begin.
        const bool ok = drawResultsList(painter, rows, [&] {
            painter.end();
            pages.append(page300dpi(PageSize));
            const bool started = painter.begin(&pages.last());
            painter.setFont(font);
            return started;
        });
        painter.end();
        QVERIFY(ok);

        // This is division rounded up, the number of pages the rows need.
        QCOMPARE(pages.size(), (Rows + perPage - 1) / perPage);
        for (int i = 0; i < Rows; ++i) {
            const QImage &page = pages[i / perPage];
            const int top = int((i % perPage) * spacing);
            // Leaving out the band's first and last pixel rows keeps the search inside this line's
            // band.
            const int right = rightmostInk(page, top + 1, int(top + spacing) - 1);
            QVERIFY2(right > (i + 1) * letter - letter && right <= (i + 1) * letter + 1,
                     qPrintable(QStringLiteral("row %1 ends at %2").arg(i).arg(right)));
        }
        // Below the last line of the last page nothing is drawn.
        const int lastTop = int(((Rows - 1) % perPage + 1) * spacing);
        QCOMPARE(rightmostInk(pages.last(), lastTop + 1, PageSize.height() - 1), -1);
    }

    void emptyListDrawsNothing()
    {
        QImage page = page300dpi(QSize(200, 200));
        QPainter painter(&page);
        // With no rows the callback is never called, the result is true and the image stays
        // identical to a blank one.
        QVERIFY(drawResultsList(painter, {}, [] { return false; }));
        painter.end();
        QCOMPARE(page, page300dpi(QSize(200, 200)));
    }

    void failedPageStopsThePrintout()
    {
        QImage page = page300dpi(QSize(1200, 100));
        QPainter painter(&page);
        // Twenty rows do not fit on a page 100 pixels high, so a new page is asked for, and the
        // callback's false has to make the printout fail.
        QVERIFY(!drawResultsList(painter, QStringList(20, QStringLiteral("row")), [] { return false; }));
    }
};

QTEST_MAIN(TestPrintouts)
#include "tst_printouts.moc"
