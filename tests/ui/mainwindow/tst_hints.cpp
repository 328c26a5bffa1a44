// The balloon hints of the main window: after a fill that leaks to the
// canvas's edge, the result box's explanation, and the reference figure too
// small for an exact result. Each stays inside the window, over none of the
// panel's instructions, near what it is about.
#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/Balloon.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace mirubena;

using namespace BalloonPlacement;

namespace {

const QString LeakHint =
    QStringLiteral("ぬりつぶしが画面のはしまで広がりました。線にすき間がないか見て、Ctrl+Z でもどせます。");
// The leak hint as its balloon lays it out, broken between phrases.
const QString LeakHintLines = QStringLiteral(
    "ぬりつぶしが画面のはしまで広がりました。\n線にすき間がないか見て、\nCtrl+Z でもどせます。");
const QString SmallReferenceHint = QStringLiteral(
    "なぞった基準図形がとても小さいので、結果はあまり正確になりません。基準図形を大きくすると、もっと正確になります。");

// A red square traced and marked at `redDot`, the green square 100..160
// marked at (131, 131), and both counted.
void countSquares(Form1 &form, QRect red, QPoint redDot)
{
    traceSquare(form.Image1, red);
    mark(form, redDot, Qt::ShiftModifier);
    traceSquare(form.Image1, QRect(QPoint(100, 100), QPoint(160, 160)));
    mark(form, QPoint(131, 131), Qt::ControlModifier);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
}

} // namespace

class TestHints : public QObject
{
    Q_OBJECT

private slots:
    void leakingFillShowsAHint_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QString>("hint");
        const QSize whole(Twips::toPixels(15240), Twips::toPixels(10920));
        QTest::newRow("outside the outline: reaches the edge") << whole << QPoint(300, 300) << LeakHint;
        QTest::newRow("near the canvas's right edge") << whole << QPoint(450, 200) << LeakHint;
        QTest::newRow("at the size the window opens, by its edge")
            << QSize(Twips::toPixels(8115), Twips::toPixels(7770)) << QPoint(5, 390) << LeakHint;
        QTest::newRow("inside the outline") << whole << QPoint(50, 50) << QString();
    }
    // The balloon outlasts the click's release and the pointer leaving, fits
    // the window, in two lines, and goes at the next click on the canvas or after
    // its time.
    void leakingFillShowsAHint()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, click);
        QFETCH(QString, hint);
        ActiveMainWindow h;
        h.form.resize(window);
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, click, Qt::ShiftModifier); // press and release
        QCOMPARE(h.form.lastHint(), hint);
        Balloon *balloon = h.form.hintBalloon();
        if (hint.isEmpty()) {
            QVERIFY(!balloon->isVisible());
            return;
        }
        QCOMPARE(h.form.Picture1->canvas().point(0, 0), Packed::Red); // never blocked
        QTest::mouseMove(h.form.Command7);
        QTest::qWait(1000);
        QVERIFY(balloon->isVisible());
        QCOMPARE(balloon->text(), LeakHintLines);
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QVERIFY(balloon->height() > 2 * balloon->fontMetrics().height()); // wrapped, not one long line
        // Off the canvas, where the gap may be, and off the plant column,
        // where a count's strip climbs; close to the canvas all the same.
        QVERIFY(!balloon->geometry().intersects(inWindow(h.form.Picture1)));
        for (const QWidget *w :
             {static_cast<QWidget *>(h.form.Picture3), static_cast<QWidget *>(h.form.Picture2),
              static_cast<QWidget *>(h.form.Image9)})
            QVERIFY2(!balloon->geometry().intersects(inWindow(w)), qPrintable(w->objectName()));
        QVERIFY2(gapBetween(balloon->geometry(), inWindow(h.form.Picture1)) < 80,
                 qPrintable(QString::number(gapBetween(balloon->geometry(), inWindow(h.form.Picture1)))));

        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(200, 390));
        QVERIFY(!balloon->isVisible());
        mark(h.form, click - QPoint(0, 3), Qt::ShiftModifier); // beside the black dot the first left
        QVERIFY(balloon->isVisible());
        if (window.width() < Twips::toPixels(15240)) // once is enough to see it go by itself
            QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), Balloon::Lifetime + 2000);
    }

    void keyOnTheCanvasPutsTheHintAway()
    {
        ActiveMainWindow h;
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        mark(h.form, QPoint(300, 300), Qt::ControlModifier);
        QVERIFY(h.form.hintBalloon()->isVisible());
        QCOMPARE(QApplication::focusWidget(), h.form.Picture1);
        QTest::keyClick(h.form.Picture1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!h.form.hintBalloon()->isVisible());
        QCOMPARE(h.form.Picture1->canvas().point(300, 300), Packed::White);
    }

    // Squares traced by hand: the red one's inside is 29 x 29 pixels, the
    // green one's 59 x 59, each less the one black dot of its marking click.
    // Clicked on odd pixels, the dots fall on no sample of the normal grid:
    // 14 x 14 red and 29 x 29 green samples. With each outline shared half to
    // each side (its corners go outside, the dots back to their square) the
    // red square has 29 * 29 + 4 * 29 / 2 = 899 pixels and the green one
    // 59 * 59 + 4 * 59 / 2 = 3599.
    void resultBoxExplainsTheResult()
    {
        ActiveMainWindow h;
        countSquares(h.form, QRect(QPoint(10, 10), QPoint(40, 40)), QPoint(25, 25));
        QCOMPARE(h.form.Text4->text(), QStringLiteral("196"));
        QCOMPARE(h.form.Text2->text(), QStringLiteral("841"));
        QCOMPARE(h.form.lastHint(), QString());
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        QCOMPARE(h.form.Text3->text(), QStringLiteral("42.9"));
        // 3599 / 899 * 10 = 40.03; 42.908 is 7.18 % above it. The first line
        // says which figure to write down, the second how much careful
        // tracing moves it at the views' size.
        const QString explanation =
            QStringLiteral("ノートに書く面積は 40.0ｃｍ2 です。\nなぞり方で 1 % ぐらい かわります。\n"
                           "線のまん中をふちにした面積: 40.0ｃｍ2\n点の数から求めた面積: 42.9ｃｍ2\n"
                           "ちがい: 7.2 %\nこのちがいは、");
        QCOMPARE(h.form.Text3->toolTip(),
                 explanation +
                     QStringLiteral("黒い線の上の点を数えないことと、点をとびとびに数えることから出ます。"));
        // Shown in a balloon inside the window, over none of the panel's
        // instructions and buttons (いいえ and はい included).
        hoverResult(h.form);
        Balloon *balloon = h.form.resultBalloon();
        QVERIFY(balloon->isVisible());
        QCOMPARE(
            balloon->text(),
            explanation +
                QStringLiteral("\n黒い線の上の点を数えないことと、\n点をとびとびに数えることから出ます。"));
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QTest::mouseClick(h.form.Command1, Qt::LeftButton); // a new count empties the result and its tip
        QCOMPARE(h.form.Text3->toolTip(), QString());
        QVERIFY(!balloon->isVisible());
    }

    // A red square of 13 x 13 inside pixels (11..23) holds 6 x 6 = 36 samples.
    void smallReferenceIsPointedOut()
    {
        ActiveMainWindow h;
        countSquares(h.form, QRect(QPoint(10, 10), QPoint(24, 24)), QPoint(17, 17));
        QCOMPARE(h.form.Text4->text(), QStringLiteral("36"));
        QCOMPARE(h.form.lastHint(), SmallReferenceHint);
        // Near the count it is about, over no instruction (③ and its notes
        // least of all) and no control of the steps that follow.
        Balloon *balloon = h.form.hintBalloon();
        QVERIFY(balloon->isVisible());
        QCOMPARE(coveredBy(h.form, balloon), QString());
        QVERIFY2(gapBetween(balloon->geometry(), inWindow(h.form.Text4)) < 100,
                 qPrintable(QString::number(gapBetween(balloon->geometry(), inWindow(h.form.Text4)))));
        QCOMPARE(lineBrokenBy(balloon), QString());
        QTest::mouseClick(h.form.Command8, Qt::LeftButton);
        // The explanation says it first, in plain words.
        QVERIFY(h.form.Text3->toolTip().startsWith(QStringLiteral(
            "なぞった基準図形は、10ｃｍ2 にしてはとても小さいです。この結果は正しくないかもしれません。\n")));
        // The explanation breaks no line either.
        hoverResult(h.form);
        QVERIFY(h.form.resultBalloon()->isVisible());
        QCOMPARE(lineBrokenBy(h.form.resultBalloon()), QString());
        QTest::mouseClick(h.form.Command3, Qt::LeftButton); // やり直し: the hint goes with the measurement
        QVERIFY(!balloon->isVisible());
    }
};

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
